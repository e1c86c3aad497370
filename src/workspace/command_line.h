// The program's command line in one place: every command and option with its arguments and its
// line of help, declared once; argv parsed into a typed request, and --help, the usage lines of a
// mistake and the manual page's SYNOPSIS and OPTIONS all drawn from the same declaration.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "workspace/lookup.h"

namespace pindrel {

// What the program is asked to do. The window is what no command asks for.
enum class RunMode {
    window,
    find,
    show,
    remind,
    search_provider,
    convert,
    help,
    help_all,
    version
};

// Where a command or an option is listed in the help and the manual page, in this order.
enum class Section { window, lookup, desktop, files, help, toolkit };

enum class OptionId {
    red_tasks,
    search,
    show_record,
    tasks,
    text,
    filter,
    limit,
    format,
    toolkit  // Qt's own, which QApplication takes out of argv
};

// One argument a command takes after its options.
struct Operand {
    std::string_view name = {};  // "WORDS..."
    bool many = false;           // takes every argument left
    bool required = true;
};

struct CommandDeclaration {
    RunMode command = RunMode::window;
    std::vector<std::string_view> names = {};  // none for the window
    std::vector<Operand> operands = {};
    Section section = Section::window;
    std::string_view help = {};   // one line; *bold* and _italic_ mark the manual page's fonts
    std::string_view more = {};   // further sentences, for the manual page only
    std::string_view needs = {};  // what a mistake says is missing when an operand is
};

struct OptionDeclaration {
    OptionId id = OptionId::toolkit;
    std::vector<std::string_view> names = {};
    std::string_view value = {};  // the value's name; empty for a switch
    std::vector<std::string_view> choices = {};
    std::string_view takes = {};         // the mistake's words for a value that is not a choice
    std::vector<RunMode> commands = {};  // the commands that take it
    Section section = Section::window;
    std::string_view help = {};
    std::string_view more = {};
};

struct SectionDeclaration {
    Section section = Section::window;
    std::string_view title = {};
    std::string_view note = {};  // a paragraph after the section's entries
    bool alternatives = false;   // one usage line: "pindrel [a | b | c]"
};

const std::vector<CommandDeclaration>& command_declarations();
const std::vector<OptionDeclaration>& option_declarations();
const std::vector<SectionDeclaration>& section_declarations();
const CommandDeclaration& declaration_of(RunMode command);
const SectionDeclaration& declaration_of(Section section);
// Whether the option goes with the command.
bool takes(const OptionDeclaration& option, RunMode command);
// "a, b, c or d", each word between the marks.
std::string in_words(const std::vector<std::string_view>& choices, std::string_view mark = "");

// What the window is asked to show at its start, or the running window when it is brought
// forward instead.
struct WindowRequest {
    enum class Kind { none, red_tasks, search, show_record };
    Kind kind = Kind::none;
    std::string value;  // the search's text, or the record's id
    // The request as arguments, as the running window is handed them ({"--search", TEXT}).
    std::vector<std::string> arguments() const;
    bool operator==(const WindowRequest&) const = default;
};

// --find and --show.
struct LookupArguments {
    bool find = true;
    bool json = false;
    LookupQuery query;  // search_text: --find's words, or --show's keywords
};

struct ConvertArguments {
    std::string from, to, file;
};

struct CommandLine {
    RunMode command = RunMode::window;
    WindowRequest window;
    // Qt's -platform for the window, as given ("offscreen", "wayland;xcb"); empty when not.
    std::string platform;
    LookupArguments lookup;
    ConvertArguments convert;
};

// Arguments the program cannot take.
struct CommandLineMistake {
    std::string message;  // "Unknown option --colour.\n"
    std::string usage;    // the usage lines of the commands concerned
    std::string text() const { return message + usage; }
};

// Whether the window has somewhere to be shown: an X display or a Wayland one named by the
// session (display, wayland_display: $DISPLAY, $WAYLAND_DISPLAY), or a platform asked for
// (-platform, else $QT_QPA_PLATFORM) that needs neither, as offscreen does. Without, Qt would
// end the program at the window's start.
bool window_has_display(std::string_view display, std::string_view wayland_display,
                        std::string_view platform);

// The exit status for wrong arguments.
inline constexpr int kWrongArguments = 2;

// The arguments without the program's name.
std::variant<CommandLine, CommandLineMistake> parse_command_line(
    const std::vector<std::string>& args);

// The usage lines a mistake in the command's arguments shows (command_line_text.cpp, with
// the help and the manual page's sections).
std::string command_line_usage(RunMode command);
// --help's text; with_toolkit adds Qt's window options (--help-all).
std::string command_line_help(bool with_toolkit);
// --version's text: the name and version, then the licence.
std::string command_line_version();

// The manual page's SYNOPSIS and OPTIONS sections in roff, without their .SH lines.
std::string manual_synopsis();
std::string manual_options();

}  // namespace pindrel
