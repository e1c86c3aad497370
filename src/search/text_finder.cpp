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

}  // namespace

CaseInsensitiveFinder::CaseInsensitiveFinder(std::string_view word, const LowerTable& lower)
    : word_(lowered(word, lower)), lower_(&lower) {
    if (word_.size() < 2) return;
    const auto first = forms_of(static_cast<unsigned char>(word_[0]), lower);
    const auto second = forms_of(static_cast<unsigned char>(word_[1]), lower);
    if (first.empty() || second.empty()) {
        impossible_ = true;  // no byte lower-cases to it, so no line can hold the word
        return;
    }
    if (first.size() > 2 || second.size() > 2) return;
    first_forms_ = {first[0], first.back()};
    second_forms_ = {second[0], second.back()};
    fast_ = true;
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
        const __m128i f0 = _mm_set1_epi8(static_cast<char>(first_forms_[0]));
        const __m128i f1 = _mm_set1_epi8(static_cast<char>(first_forms_[1]));
        const __m128i s0 = _mm_set1_epi8(static_cast<char>(second_forms_[0]));
        const __m128i s1 = _mm_set1_epi8(static_cast<char>(second_forms_[1]));
        std::size_t i = 0;
        // Each block tests starts i..i+15 and reads bytes i..i+16.
        for (; i + 16 <= last + 1 && i + 17 <= n; i += 16) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + 1));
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
