// The sorter behind the rating's order: each listed record is one integer key (its score above
// its rank in the order of sort texts), and the keys are sorted ascending in a few linear
// passes instead of n log n comparisons on every keystroke.
#pragma once

#include <cstdint>
#include <vector>

#include "io/big_buffer.h"

namespace pindrel {

// Sorts keys whose set bits all lie in the lowest `bits` bits, ascending (LSD radix sort, eleven
// bits a pass; equal keys keep their order). The buffer is the sort's working space: a caller
// that sorts on every keystroke keeps it, so that its memory is not mapped and cleared again.
void radix_sort(BigVector<std::uint64_t>& keys, BigVector<std::uint64_t>& buffer, int bits);

// The number of bits n takes; 1 for 0.
int bit_width_of(std::uint64_t n);

}  // namespace pindrel
