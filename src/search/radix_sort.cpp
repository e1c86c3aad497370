/*
 * Each pass scatters the keys into the buffer by one digit, then swaps the two vectors, so the
 * result ends in keys after any number of passes.
 */
#include "search/radix_sort.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace pindrel {

void radix_sort(BigVector<std::uint64_t>& keys, BigVector<std::uint64_t>& buffer, int bits) {
    constexpr int kDigitBits = 11;
    constexpr std::size_t kBuckets = std::size_t{1} << kDigitBits;
    buffer.resize(keys.size());
    std::vector<std::size_t> count(kBuckets);
    for (int shift = 0; shift < bits; shift += kDigitBits) {
        std::fill(count.begin(), count.end(), 0);
        for (std::uint64_t k : keys)
            ++count[(k >> shift) & (kBuckets - 1)];
        std::size_t at = 0;
        // Turns counts into start offsets: 3, 0, 2 become 0, 3, 3, and the forward scatter then
        // keeps equal digits in order.
        for (std::size_t& c : count)
            at += std::exchange(c, at);
        for (std::uint64_t k : keys)
            buffer[count[(k >> shift) & (kBuckets - 1)]++] = k;
        keys.swap(buffer);
    }
}

int bit_width_of(std::uint64_t n) {
    return std::max(1, static_cast<int>(std::bit_width(n)));
}

}  // namespace pindrel
