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

// The code pages as the user gave them: numbers, or "UTF-8" for 65001.
ConversionResult convert_store_file(const std::string& path, std::string_view from,
                                    std::string_view to,
                                    const FileAccess& access = system_file_access());

}  // namespace pindrel
