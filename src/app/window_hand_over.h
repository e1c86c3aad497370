// What a later start says to the running window over its local socket, and the saying of it.
// One line: "activate", or "open" and the request's arguments, each in Base64, separated by
// blanks; the window answers "ok" once it has the whole line. Both ends are bounded by
// kLongestHandOver, far above what a command line can carry.
#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pindrel {

// The longest line either end takes, its line break included.
inline constexpr std::size_t kLongestHandOver = std::size_t{16} << 20;

// The line for a request (none: "activate"); nothing when it would be longer than the bound.
std::optional<std::string> hand_over_line(const std::vector<std::string>& arguments);
// The request a whole line (its line break included) carries; nothing when it is no such line.
std::optional<std::vector<std::string>> request_of_line(std::string_view line);
inline constexpr std::string_view kHandOverTaken = "ok\n";

// Says the line to the window listening at socket_path, writing and reading until it is all
// across or the time is up: whether the window answered that it took it.
bool say_to_window(const std::string& socket_path, std::string_view line,
                   std::chrono::milliseconds time_limit);

}  // namespace pindrel
