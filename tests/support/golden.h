// Golden files: store files in tests/golden that a test's result must equal byte for byte.
// Running a test with PINDREL_WRITE_GOLDEN=1 writes the result in their place instead, for a
// person to read and commit.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace pindrel::test {

inline std::string golden_path(const std::string& name) {
    return std::string(PINDREL_GOLDEN_DIR) + "/" + name;
}

inline std::string read_golden(const std::string& name) {
    std::ifstream in(golden_path(name), std::ios::binary);
    EXPECT_TRUE(in.good()) << golden_path(name);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline void expect_golden(const std::string& name, const std::string& bytes) {
    if (const char* write = std::getenv("PINDREL_WRITE_GOLDEN"); write && *write == '1') {
        std::ofstream(golden_path(name), std::ios::binary) << bytes;
        return;
    }
    EXPECT_EQ(bytes, read_golden(name)) << "differs from " << golden_path(name);
}

}  // namespace pindrel::test
