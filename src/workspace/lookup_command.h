// The terminal's way into the stores: "pindrel --find WORDS…" lists what the window would list
// for that search, "pindrel --show KEYWORDS" prints one record's text. Both read only.
#pragma once

#include <string>

#include "workspace/command_line.h"
#include "workspace/lookup.h"

namespace pindrel {

// Runs --find or --show as the command line asked: what to print goes to out (UTF-8) and err.
// The exit status: 0 when something was found, 1 when nothing was.
int run_lookup_command(const LookupArguments& arguments, Lookup& lookup, std::string& out,
                       std::string& err);

}  // namespace pindrel
