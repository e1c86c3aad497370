#include "search/text_finder.h"

#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace pindrel {
namespace {

std::vector<unsigned char> forms_of(unsigned char lowered, const LowerTable& lower) {
    std::vector<unsigned char> forms;
    for (int b = 0; b < 256; ++b)
        if (lower[b] == lowered) forms.push_back(static_cast<unsigned char>(b));
    return forms;
}

// How often a lower-cased byte stands in text, roughly, in per mille: letters by their frequency
// in European languages, a few common punctuation marks and digits; bytes above 127 are taken as
// rare. Only the order matters: the finder tests the word's two least frequent bytes first.
int frequency(unsigned char c) {
    static constexpr int kLetters[26] = {82, 15, 28, 43, 127, 22, 20, 61, 70, 2,  8, 40, 24,
                                         67, 75, 19, 1,  60,  63, 91, 28, 10, 24, 2, 20, 1};
    if (c >= 'a' && c <= 'z') return kLetters[c - 'a'];
    if (c == ' ') return 180;
    if (c == '.' || c == ',' || c == '-' || c == '\'' || c == '"') return 12;
    if (c >= '0' && c <= '9') return 10;
    return c < 128 ? 3 : 5;
}

}  // namespace

CaseInsensitiveFinder::CaseInsensitiveFinder(std::string_view word, const LowerTable& lower)
    : word_(lowered(word, lower)), lower_(&lower) {
    if (word_.size() < 2) return;
    for (char c : word_) {
        if (forms_of(static_cast<unsigned char>(c), lower).empty()) {
            impossible_ = true;  // no byte lower-cases to it, so no text can hold the word
            return;
        }
    }
    // The two least frequent bytes of the word, in word order.
    std::size_t a = 0, b = 1;
    if (frequency(static_cast<unsigned char>(word_[b])) <
        frequency(static_cast<unsigned char>(word_[a])))
        std::swap(a, b);
    for (std::size_t k = 2; k < word_.size(); ++k) {
        const int f = frequency(static_cast<unsigned char>(word_[k]));
        if (f < frequency(static_cast<unsigned char>(word_[a]))) {
            b = a;
            a = k;
        } else if (f < frequency(static_cast<unsigned char>(word_[b]))) {
            b = k;
        }
    }
    probe_at_ = {std::min(a, b), std::max(a, b)};
    for (std::size_t p = 0; p < 2; ++p) {
        const auto forms = forms_of(static_cast<unsigned char>(word_[probe_at_[p]]), lower);
        if (forms.size() > 2) return;
        probe_forms_[p] = {forms[0], forms.back()};
    }
    fast_ = true;
}

bool CaseInsensitiveFinder::holds_blank() const {
    for (char c : word_)
        if (static_cast<unsigned char>(c) <= 32) return true;
    return false;
}

bool CaseInsensitiveFinder::matches_at(const char* p) const {
    for (std::size_t k = 0; k < word_.size(); ++k)
        if ((*lower_)[static_cast<unsigned char>(p[k])] != static_cast<unsigned char>(word_[k]))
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

bool CaseInsensitiveFinder::found_in(std::string_view text) const {
    if (impossible_) return false;
    if (word_.empty()) return true;
    if (text.size() < word_.size()) return false;
#if defined(__SSE2__)
    if (fast_) {
        const char* p = text.data();
        const std::size_t n = text.size();
        const std::size_t last = n - word_.size();  // last possible start
        const __m128i f0 = _mm_set1_epi8(static_cast<char>(probe_forms_[0][0]));
        const __m128i f1 = _mm_set1_epi8(static_cast<char>(probe_forms_[0][1]));
        const __m128i s0 = _mm_set1_epi8(static_cast<char>(probe_forms_[1][0]));
        const __m128i s1 = _mm_set1_epi8(static_cast<char>(probe_forms_[1][1]));
        const char* first = p + probe_at_[0];
        const char* second = p + probe_at_[1];
        std::size_t i = 0;
        // Each block tests starts i..i+15; its reads end before the text does, since the second
        // probe lies within the word.
        for (; i + 16 <= last + 1; i += 16) {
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
        return scalar_find(p + i, n - i);
    }
#endif
    return scalar_find(text.data(), text.size());
}

}  // namespace pindrel
