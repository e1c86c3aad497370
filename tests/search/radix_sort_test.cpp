#include "search/radix_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace pindrel {
namespace {

TEST(RadixSort, SortsLikeStdSortForEveryKeyWidth) {
    std::mt19937_64 rng(7);
    // One working buffer for all, so that it comes to each sort larger or smaller than the keys.
    BigVector<std::uint64_t> buffer;
    // Widths below, at and across the eleven-bit passes.
    for (int bits : {1, 10, 11, 12, 22, 23, 40, 63}) {
        for (std::size_t n : {0u, 1u, 2u, 1000u, 3u}) {
            BigVector<std::uint64_t> keys(n);
            for (std::uint64_t& k : keys)
                k = rng() >> (64 - bits);
            BigVector<std::uint64_t> expected = keys;
            std::sort(expected.begin(), expected.end());
            radix_sort(keys, buffer, bits);
            EXPECT_EQ(keys, expected) << bits << " bits, " << n << " keys";
        }
    }
}

TEST(RadixSort, BitWidths) {
    EXPECT_EQ(bit_width_of(0), 1);
    EXPECT_EQ(bit_width_of(1), 1);
    EXPECT_EQ(bit_width_of(2), 2);
    EXPECT_EQ(bit_width_of(9999), 14);
    EXPECT_EQ(bit_width_of(~std::uint64_t{0}), 64);
}

}  // namespace
}  // namespace pindrel
