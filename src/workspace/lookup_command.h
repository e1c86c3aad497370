// The terminal's way into the stores: "pindrel --find WORDS…" lists what the window would list
// for that search, "pindrel --show KEYWORDS" prints one record's text. Both read only.
#pragma once

#include <string>
#include <vector>

#include "workspace/lookup.h"

namespace pindrel {

// Whether the arguments (without the program's name) ask for --find or --show.
bool is_lookup_command(const std::vector<std::string>& args);

// Runs it: what to print goes to out (UTF-8) and err. The exit status: 0 when something was
// found, 1 when nothing was, 2 for wrong arguments.
int run_lookup_command(const std::vector<std::string>& args, Lookup& lookup, std::string& out,
                       std::string& err);

// The lines --help gives for these commands.
std::string lookup_command_help();

}  // namespace pindrel
