// The settings file: any file reads without harm, and a value written into it (whatever else the
// file holds) reads back as written, trimmed of blanks, while another key keeps its value.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/ini_file.h"
#include "fuzz_input.h"
#include "io/file_io.h"

namespace {

using namespace pindrel;

using fuzz::check;

// Section and key names as the program uses them: letters, digits and underscores.
std::string name_from(std::string_view text) {
    std::string name;
    // At most twelve bytes count, each picking one of the 63 characters by its remainder: byte 65
    // gives 65 % 63 = 2, so "c". Without the cast a negative char would give a negative index.
    for (char c : text.substr(0, 12))
        name.push_back("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_"
                           [static_cast<unsigned char>(c) % 63]);
    return name.empty() ? "Misc" : name;
}

const std::string& ini_path() {
    // The process id gives fuzzers running side by side a file each.
    static const std::string path =
        std::string(::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") + "/pindrel-fuzz-" +
        std::to_string(::getpid()) + ".ini";
    return path;
}

std::string_view trim_blanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput in(data, size);
    const std::string section = name_from(in.part());
    const std::string key = name_from(in.part());
    // The suffix makes this name longer than key, so the two can never be the same key.
    const std::string other_key = key + "_other";
    std::string value(in.part());
    const std::uint8_t as_integer = in.byte();
    // Taken last, so the file may hold 0xFF bytes, which end the parts before it.
    const std::string_view file = in.rest();

    const std::string& path = ini_path();
    check(write_file_atomically(path, file).is_ok(), "writing the file");
    IniFile before(path);
    const std::string other_before = before.read_string(section, other_key, "<none>");
    (void)before.read_integer(section, key, -1);

    if (as_integer & 1) {
        const auto number = static_cast<std::int32_t>(std::hash<std::string>{}(value));
        check(before.write_integer(section, key, number).is_ok(), "write_integer");
        // A new IniFile reads it, so the answer does not come from the object that wrote it. The
        // default differs from number in the lowest bit (6 for 7), so a missing key cannot pass as
        // a match.
        check(IniFile(path).read_integer(section, key, number ^ 1) == number, "integer back");
    } else if (value.find_first_of("\r\n") != std::string::npos) {
        check(!before.write_string(section, key, value).is_ok(), "line break refused");
    } else {
        check(before.write_string(section, key, value).is_ok(), "write_string");
        // Trimmed first, then cut: leading blanks use up none of kMaxIniString, and a blank left
        // last by the cut stays.
        const std::string expected(trim_blanks(value).substr(0, kMaxIniString));
        check(IniFile(path).read_string(section, key, "") == expected, "string back");
    }
    check(IniFile(path).read_string(section, other_key, "<none>") == other_before, "other key");
    std::remove(path.c_str());
    return 0;
}
