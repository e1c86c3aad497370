// Rewriting a store from one code page to another ("pindrel --convert FROM TO FILE"). Every
// character must have a place in the target: otherwise nothing is written and the first that
// has none is named, with its line.
#pragma once

#include <string>
#include <string_view>

#include "io/file_access.h"

namespace pindrel {

struct ConversionResult {
    bool converted = false;
    std::string message;  // what the user is told, success or not
};

ConversionResult convert_store_file(const std::string& path, int from, int to,
                                    const FileAccess& access = system_file_access());

// The code page number of a command-line argument: a number, or "UTF-8" for 65001; 0 when it
// is neither.
int code_page_argument(std::string_view argument);

}  // namespace pindrel
