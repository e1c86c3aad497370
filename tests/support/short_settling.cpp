// Linked into the test programs whose tests read, thousands of times, files they have just
// written: the reads that are given no settling of their own do not wait for a file to be
// quiet, and take it as soon as one read holds.
#include <chrono>

#include "io/file_io.h"

namespace {

const bool unsettled = [] {
    using namespace std::chrono_literals;
    pindrel::set_default_settling(pindrel::Settling{0ms, 5s});
    return true;
}();

}  // namespace
