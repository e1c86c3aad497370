#include "search/text_finder.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "text/case_folding.h"
#include "text/utf8_text.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace pindrel {
namespace {

// Where a byte that is not UTF-8 stands among characters: above every code point.
constexpr char32_t kNotUtf8 = 0x110000;

std::vector<unsigned char> forms_of(unsigned char lowered, const LowerTable& lower) {
    std::vector<unsigned char> forms;
    for (int b = 0; b < 256; ++b)
        if (lower[b] == lowered) forms.push_back(static_cast<unsigned char>(b));
    return forms;
}

// How often a folded byte stands in text, roughly, in per mille: letters by their frequency in
// European languages, a few common punctuation marks and digits. Only the order matters: the
// finder tests the word's two least frequent bytes first.
int frequency(unsigned char c, bool utf8) {
    static constexpr int kLetters[26] = {82, 15, 28, 43, 127, 22, 20, 61, 70, 2,  8, 40, 24,
                                         67, 75, 19, 1,  60,  63, 91, 28, 10, 24, 2, 20, 1};
    if (c >= 'a' && c <= 'z') return kLetters[c - 'a'];
    if (c == ' ') return 180;
    if (c == '.' || c == ',' || c == '-' || c == '\'' || c == '"') return 12;
    if (c >= '0' && c <= '9') return 10;
    if (c < 128) return 3;
    // In UTF-8 the first byte of a character is shared by its whole script; the bytes after it
    // tell letters apart. In a code page, bytes above 127 are taken as rare.
    if (utf8) return c >= 0xC0 ? 60 : 8;
    return 5;
}

struct Probe {
    std::size_t at;
    std::array<unsigned char, 2> forms;
    int frequency;
};

// The bytes a word's character takes: a byte that is not UTF-8 takes one.
std::size_t length_in_word(char32_t c) {
    return c >= kNotUtf8 ? 1 : utf8_length(c);
}

// The bytes of a word that can be probes in a code page: those with at most two bytes folding to
// them. Nothing when some byte of the word has no byte folding to it: no text holds the word.
std::optional<std::vector<Probe>> table_probes(const std::string& word, const LowerTable& table) {
    std::vector<Probe> probes;
    for (std::size_t k = 0; k < word.size(); ++k) {
        const auto c = static_cast<unsigned char>(word[k]);
        const auto forms = forms_of(c, table);
        if (forms.empty()) return std::nullopt;
        if (forms.size() <= 2) probes.push_back({k, {forms[0], forms.back()}, frequency(c, false)});
    }
    return probes;
}

// In UTF-8: taken with forms of its own length, each character of the word stands at a fixed
// offset; a byte there can be a probe when those forms give it at most two values.
std::vector<Probe> character_probes(const std::u32string& characters) {
    std::vector<Probe> probes;
    std::size_t at = 0;
    for (char32_t c : characters) {
        const std::size_t length = length_in_word(c);
        std::vector<std::string> forms;
        if (c >= kNotUtf8) {
            forms.emplace_back(1, static_cast<char>(c - kNotUtf8));
        } else {
            for (char32_t form : case_forms(c)) {
                std::string bytes;
                put_utf8(bytes, form);
                if (bytes.size() == length) forms.push_back(std::move(bytes));
            }
        }
        for (std::size_t k = 0; k < length; ++k) {
            std::vector<unsigned char> values;
            for (const std::string& form : forms) {
                const auto v = static_cast<unsigned char>(form[k]);
                if (std::find(values.begin(), values.end(), v) == values.end()) values.push_back(v);
            }
            if (values.size() <= 2)
                probes.push_back({at + k, {values[0], values.back()}, frequency(values[0], true)});
        }
        at += length;
    }
    return probes;
}

}  // namespace

CaseInsensitiveFinder::CaseInsensitiveFinder(std::string_view word, const TextFolding& folding)
    : word_(folding.fold(word)), table_(folding.table()) {
    shortest_match_ = word_.size();
    if (folding.is_utf8()) {
        by_characters_ = !is_ascii(word_);
        for (std::size_t i = 0; i < word_.size();) {
            const std::size_t length = utf8_sequence_length(word_, i);
            word_characters_.push_back(length == 0 ? kNotUtf8 + static_cast<unsigned char>(word_[i])
                                                   : utf8_character(word_, i, length));
            if (length == 0) holds_bytes_not_utf8_ = true;
            i += length == 0 ? 1 : length;
        }
        // Forms of another length than their folded character's: "\u017F" and "\u212A" for
        // "s" and "k", "\u1E9E" for "\u00DF", a few more.
        shortest_match_ = 0;
        for (char32_t c : word_characters_) {
            const std::size_t length = length_in_word(c);
            std::size_t shortest = length;
            if (c < kNotUtf8) {
                for (char32_t form : case_forms(c)) {
                    std::string bytes;
                    put_utf8(bytes, form);
                    shortest = std::min(shortest, bytes.size());
                    if (bytes.size() == length) continue;
                    const std::array<unsigned char, 2> start = {
                        static_cast<unsigned char>(bytes[0]), static_cast<unsigned char>(bytes[1])};
                    if (std::find(other_length_forms_.begin(), other_length_forms_.end(), start) ==
                        other_length_forms_.end())
                        other_length_forms_.push_back(start);
                }
            }
            shortest_match_ += shortest;
        }
    }
    if (word_.size() < 2) return;
    std::vector<Probe> probes;
    if (by_characters_) {
        probes = character_probes(word_characters_);
    } else if (auto by_table = table_probes(word_, table_)) {
        probes = std::move(*by_table);
    } else {
        impossible_ = true;
        return;
    }
    if (probes.empty()) return;
    // The two least frequent bytes of the word, in word order.
    std::stable_sort(probes.begin(), probes.end(),
                     [](const Probe& x, const Probe& y) { return x.frequency < y.frequency; });
    const Probe& a = probes[0];
    const Probe& b = probes.size() > 1 ? probes[1] : probes[0];
    const bool a_first = a.at <= b.at;
    probe_at_ = {a_first ? a.at : b.at, a_first ? b.at : a.at};
    probe_forms_ = {a_first ? a.forms : b.forms, a_first ? b.forms : a.forms};
    fast_ = true;
}

bool CaseInsensitiveFinder::holds_blank() const {
    for (char c : word_)
        if (static_cast<unsigned char>(c) <= 32) return true;
    return false;
}

bool CaseInsensitiveFinder::matches_at(const char* p) const {
    if (by_characters_) return character_match_at({p, word_.size()}, 0);
    for (std::size_t k = 0; k < word_.size(); ++k)
        if (table_[static_cast<unsigned char>(p[k])] != static_cast<unsigned char>(word_[k]))
            return false;
    return true;
}

bool CaseInsensitiveFinder::scalar_find(const char* text, std::size_t size) const {
    if (size < word_.size()) return false;
    const std::size_t last = size - word_.size();
    for (std::size_t i = 0; i <= last; ++i)
        if (matches_at(text + i)) return true;
    return false;
}

bool CaseInsensitiveFinder::character_match_at(std::string_view text, std::size_t at) const {
    for (char32_t w : word_characters_) {
        if (at >= text.size()) return false;
        const std::size_t length = utf8_sequence_length(text, at);
        const char32_t c = length == 0 ? kNotUtf8 + static_cast<unsigned char>(text[at])
                                       : fold_case(utf8_character(text, at, length));
        if (c != w) return false;
        at += length == 0 ? 1 : length;
    }
    return true;
}

bool CaseInsensitiveFinder::folded_find(std::string_view text) const {
    // Threads of one text search share the finder: each folds into its own buffer.
    thread_local std::string folded;
    folded.clear();
    append_case_folded_utf8(folded, text);
    return folded.find(word_) != std::string::npos;
}

bool CaseInsensitiveFinder::holds_form_of_other_length(const char* p, std::size_t size) const {
    for (std::size_t k = 0; k + 1 < size; ++k)
        for (const auto& form : other_length_forms_)
            if (static_cast<unsigned char>(p[k]) == form[0] &&
                static_cast<unsigned char>(p[k + 1]) == form[1])
                return true;
    return false;
}

bool CaseInsensitiveFinder::found_in(std::string_view text) const {
    if (impossible_) return false;
    if (word_.empty()) return true;
    if (holds_bytes_not_utf8_) return folded_find(text);
    if (text.size() < shortest_match_) return false;
    const bool other_lengths = !other_length_forms_.empty();
    if (text.size() < word_.size())  // only forms shorter than their folded characters fit
        return other_lengths && holds_form_of_other_length(text.data(), text.size()) &&
               folded_find(text);
    const char* p = text.data();
    const std::size_t n = text.size();
    std::size_t i = 0;
#if defined(__SSE2__)
    if (fast_ && other_length_forms_.size() <= 4) {
        const std::size_t last = n - word_.size();  // last possible start
        const __m128i f0 = _mm_set1_epi8(static_cast<char>(probe_forms_[0][0]));
        const __m128i f1 = _mm_set1_epi8(static_cast<char>(probe_forms_[0][1]));
        const __m128i s0 = _mm_set1_epi8(static_cast<char>(probe_forms_[1][0]));
        const __m128i s1 = _mm_set1_epi8(static_cast<char>(probe_forms_[1][1]));
        const char* first = p + probe_at_[0];
        const char* second = p + probe_at_[1];
        // Each block tests starts i..i+15; its reads end before the text does, since the second
        // probe lies within the word, and so does the byte after each start (two bytes at least).
        for (; i + 16 <= last + 1; i += 16) {
            if (other_lengths) {
                const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
                const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + 1));
                __m128i other = _mm_setzero_si128();
                for (const auto& form : other_length_forms_)
                    other = _mm_or_si128(
                        other, _mm_and_si128(
                                   _mm_cmpeq_epi8(x, _mm_set1_epi8(static_cast<char>(form[0]))),
                                   _mm_cmpeq_epi8(y, _mm_set1_epi8(static_cast<char>(form[1])))));
                if (_mm_movemask_epi8(other) != 0) return folded_find(text);
            }
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(first + i));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(second + i));
            const __m128i hit_a = _mm_or_si128(_mm_cmpeq_epi8(a, f0), _mm_cmpeq_epi8(a, f1));
            const __m128i hit_b = _mm_or_si128(_mm_cmpeq_epi8(b, s0), _mm_cmpeq_epi8(b, s1));
            unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(hit_a, hit_b)));
            while (mask != 0) {
                const unsigned bit = static_cast<unsigned>(__builtin_ctz(mask));
                if (matches_at(p + i + bit)) return true;
                mask &= mask - 1;
            }
        }
    }
#endif
    // A form of another length shifts what follows it: such texts go character by character.
    if (other_lengths && holds_form_of_other_length(p + i, n - i)) return folded_find(text);
    return scalar_find(p + i, n - i);
}

}  // namespace pindrel
