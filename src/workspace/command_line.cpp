// The declaration of the program's commands and options, and the parser that reads argv by it.
#include "workspace/command_line.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace pindrel {

// Built at the first call and kept for the rest of the run, so references to the entries stay
// valid. The first entry is also what declaration_of(Section) falls back to.
const std::vector<SectionDeclaration>& section_declarations() {
    static const std::vector<SectionDeclaration> sections = {
        {.section = Section::window, .title = "The window", .alternatives = true},
        {.section = Section::lookup,
         .title = "Finding records without the window",
         .note = "Both read the files the window uses, even while it runs, change nothing, and "
                 "print UTF-8 whatever the files' code page; they end with 0 when something was "
                 "found, 1 when nothing was, and 2 for wrong arguments."},
        {.section = Section::desktop, .title = "The desktop"},
        {.section = Section::files, .title = "Files"},
        {.section = Section::help, .title = "Help", .alternatives = true},
        {.section = Section::toolkit,
         .title = "Qt's window options",
         .note = "Qt reads these for the window; *--help-all* lists them."},
    };
    return sections;
}

// The window's entry has no names, so command_named() cannot find it: it is the command in force
// when the first argument names no other. It stays first because declaration_of(RunMode) falls
// back to the front. The parser builds its messages from an entry's first name and its needs text,
// so a command with a required operand must have both.
const std::vector<CommandDeclaration>& command_declarations() {
    static const std::vector<CommandDeclaration> commands = {
        {.command = RunMode::window, .section = Section::window},
        {.command = RunMode::find,
         .names = {"--find"},
         .operands = {{.name = "WORDS...", .many = true, .required = false}},
         .section = Section::lookup,
         .help = "lists the records the window would list for that search, best first: their "
                 "keywords (and a task's days left and colour)",
         .more = "A task's days left are counted from today to its date: *0* on the day, below 0 "
                 "once it has passed (*-3* three days after, where the window's list shows 0), "
                 "*completed* for a done task, and nothing for a task without a date."},
        {.command = RunMode::show,
         .names = {"--show"},
         .operands = {{.name = "KEYWORDS", .many = true}},
         .section = Section::lookup,
         .help = "prints the text of the record with these keywords",
         .needs = "the keywords of a record"},
        {.command = RunMode::remind,
         .names = {"--remind"},
         .section = Section::desktop,
         .help = "tells the desktop of today's tasks that need attention (red, or turned yellow "
                 "today), at most once a day for the same tasks and never with *remind=0* in "
                 "*[Misc]* of _pdl.ini_; choosing the notification opens the window on them",
         .more = "It waits while the notification is shown. The desktop runs it at login from "
                 "its autostart entry."},
        {.command = RunMode::search_provider,
         .names = {"--search-provider"},
         .section = Section::desktop,
         .help = "answers the desktop's search (GNOME Shell, KRunner) on the session bus, which "
                 "starts it when a search needs it",
         .more = "It gives the ten best notes and tasks together, best first by the rating the "
                 "window's list is ordered by (a note before a task of the same rating), and a "
                 "task's days left or overdue. It ends after a minute without a search."},
        {.command = RunMode::convert,
         .names = {"--convert"},
         .operands = {{.name = "FROM"}, {.name = "TO"}, {.name = "FILE"}},
         .section = Section::files,
         .help = "rewrites a store from one code page to another (874, 1250 to 1258, 65001 or "
                 "UTF-8), and changes nothing when a character has no place in _TO_",
         .more = "Nor is anything changed when the file holds a NUL byte.",
         .needs = "FROM, TO and FILE: two code pages (874, 1250 to 1258, 65001 or UTF-8) and a "
                  "store"},
        {.command = RunMode::help,
         .names = {"-h", "-?", "--help"},
         .section = Section::help,
         .help = "prints the commands and options"},
        {.command = RunMode::help_all,
         .names = {"--help-all"},
         .section = Section::help,
         .help = "prints them with Qt's window options too"},
        {.command = RunMode::version,
         .names = {"-v", "--version"},
         .section = Section::help,
         .help = "prints the version and the licence"},
    };
    return commands;
}

namespace {

// One of Qt's options of the window.
OptionDeclaration qt(std::string_view name, std::string_view value, std::string_view help) {
    // An empty value makes a plain switch, which refuses "=..."; with no choices declared, the
    // parser takes the value as it comes. Each such option belongs to the window command alone, so
    // "--find" does not know them.
    return {.id = OptionId::toolkit,
            .names = {name},
            .value = value,
            .commands = {RunMode::window},
            .section = Section::toolkit,
            .help = help};
}

}  // namespace

// The parser reads these entries rather than repeating them: commands decides where an option is
// known, a non-empty value that one must follow, and choices which words are accepted. A new
// OptionId also needs its case in parse_command_line(), or it would be accepted without effect.
const std::vector<OptionDeclaration>& option_declarations() {
    using C = RunMode;
    using S = Section;
    static const std::vector<OptionDeclaration> options = {
        {.id = OptionId::red_tasks,
         .names = {"--red-tasks"},
         .commands = {C::window},
         .section = S::window,
         .help = "opens the window (or brings the running one forward) on the red tasks",
         .more = "It shows the tasks with the red filter and an empty search."},
        {.id = OptionId::search,
         .names = {"--search"},
         .value = "TEXT",
         .commands = {C::window},
         .section = S::window,
         .help = "opens the window with _TEXT_ typed into its search box"},
        {.id = OptionId::show_record,
         .names = {"--show-record"},
         .value = "ID",
         .commands = {C::window},
         .section = S::window,
         .help = "opens the window with one record shown: an id the desktop's search gave, *n:* "
                 "or *t:* and a note's or a task's keywords"},
        {.id = OptionId::tasks,
         .names = {"--tasks"},
         .commands = {C::find, C::show},
         .section = S::lookup,
         .help = "looks in the tasks file instead of the notes file"},
        {.id = OptionId::text,
         .names = {"--text"},
         .commands = {C::find},
         .section = S::lookup,
         .help = "searches the records' text too, as Search Text does"},
        {.id = OptionId::filter,
         .names = {"--filter"},
         .value = "COLOUR",
         .choices = {"white", "yellow", "red", "green"},  // in Filter's order
         .commands = {C::find},
         .section = S::lookup,
         .help = "lists the tasks of one colour"},
        {.id = OptionId::limit,
         .names = {"--limit"},
         .value = "N",
         .takes = "a number of rows above 0",
         .commands = {C::find},
         .section = S::lookup,
         .help = "prints at most _N_ rows"},
        {.id = OptionId::format,
         .names = {"--format"},
         .value = "FORMAT",
         .choices = {"text", "json"},
         .commands = {C::find},
         .section = S::lookup,
         .help = "the rows' form",
         .more = "*text*, the default, separates a row's fields by tabs; *json* prints one JSON "
                 "object a row."},
        qt("-platform", "NAME[:OPTIONS]", "the platform plugin: xcb, wayland, offscreen..."),
        qt("-platformpluginpath", "PATH", "a folder to look for platform plugins in"),
        qt("-platformtheme", "NAME", "the platform theme"),
        qt("-plugin", "NAME", "loads one more plugin, such as an input device's"),
        qt("-qmljsdebugger", "VALUE", "starts the QML/JS debugger: port:1234[,block]"),
        qt("-qwindowgeometry", "GEOMETRY",
           "the first window's place and size, as WIDTHxHEIGHT+X+Y"),
        qt("-qwindowicon", "ICON", "the windows' icon"),
        qt("-qwindowtitle", "TITLE", "the first window's title"),
        qt("-reverse", "", "lays the window out from right to left"),
        qt("-session", "ID", "the desktop session to restore"),
        qt("-display", "DISPLAY", "the X display (X11)"),
        qt("-geometry", "GEOMETRY", "as *-qwindowgeometry* (X11)"),
        qt("-style", "STYLE", "the widgets' style, such as Fusion"),
        qt("-stylesheet", "FILE", "a style sheet for the widgets"),
        qt("-widgetcount", "", "tells at the end how many widgets were left"),
    };
    return options;
}

bool takes(const OptionDeclaration& o, RunMode c) {
    return std::find(o.commands.begin(), o.commands.end(), c) != o.commands.end();
}
// Returns a reference into the static list, so callers may keep its address, as the parser does.
const CommandDeclaration& declaration_of(RunMode c) {
    for (const CommandDeclaration& d : command_declarations())
        if (d.command == c) return d;
    return command_declarations().front();
}
const SectionDeclaration& declaration_of(Section s) {
    for (const SectionDeclaration& d : section_declarations())
        if (d.section == s) return d;
    return section_declarations().front();
}
// "a, b, c or d", each word between the marks.
std::string in_words(const std::vector<std::string_view>& choices, std::string_view mark) {
    // The last word is joined by " or ", the ones before by commas: with "*" as the mark, text and
    // json give "*text* or *json*". A single word comes out alone and an empty list gives an empty
    // text.
    std::string text;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (i > 0) text += i + 1 == choices.size() ? " or " : ", ";
        text += std::string(mark) + std::string(choices[i]) + std::string(mark);
    }
    return text;
}

namespace {

bool named(const std::vector<std::string_view>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}
// Null when no command has the name. The pointer leads into the static list and stays valid.
const CommandDeclaration* command_named(std::string_view name) {
    for (const CommandDeclaration& d : command_declarations())
        if (named(d.names, name)) return &d;
    return nullptr;
}
// Qt takes its options with one dash or two.
const OptionDeclaration* option_named(std::string_view name, RunMode c) {
    // Options of other commands are passed over first, so "--filter" after "--show" counts as
    // unknown. For Qt's options the second dash is dropped before comparing: "--platform" is
    // looked up as "-platform".
    for (const OptionDeclaration& o : option_declarations()) {
        if (!takes(o, c)) continue;
        if (named(o.names, name)) return &o;
        if (o.id == OptionId::toolkit && name.starts_with("--") && named(o.names, name.substr(1)))
            return &o;
    }
    return nullptr;
}

// The separator goes in only once there is some text, so empty words at the start leave no blanks
// before the first real one.
std::string joined(const std::vector<std::string>& words, std::string_view between) {
    std::string text;
    for (const std::string& w : words) {
        if (!text.empty()) text += between;
        text += w;
    }
    return text;
}

// Among a command's arguments one dash makes an option only of a name the command knows:
// "--find -5" looks for "-5".
bool option_like(std::string_view arg, const CommandDeclaration& c) {
    // A lone "-" or an empty argument is an operand.
    if (arg.size() < 2 || arg[0] != '-') return false;
    // A command without operands has no use for a word with a dash, so there even an unknown one
    // counts as an option and is reported as such.
    if (arg.starts_with("--") || c.operands.empty()) return true;
    // The name is cut at "=", so that a known option is recognised with its value attached. In
    // "--find -h" the "-h" still asks for help, while "-5" matches nothing and remains a search
    // word.
    const std::string_view name = arg.substr(0, arg.find('='));
    const CommandDeclaration* other = command_named(name);
    return (other && other->section == Section::help) || option_named(name, c.command);
}

}  // namespace

// Turns a request back into the arguments that parse_command_line() reads as the same request. The
// value is a word of its own, which the parser takes unchanged even when it begins with a dash or
// holds "=".
std::vector<std::string> WindowRequest::arguments() const {
    // Looks the name up in the declarations, so that a renamed option is written as it is read.
    const auto named_by = [](OptionId id) {
        for (const OptionDeclaration& o : option_declarations())
            if (o.id == id) return std::string(o.names.front());
        return std::string();
    };
    switch (kind) {
        case Kind::none:
            break;
        case Kind::red_tasks:
            return {named_by(OptionId::red_tasks)};
        case Kind::search:
            return {named_by(OptionId::search), value};
        case Kind::show_record:
            return {named_by(OptionId::show_record), value};
    }
    return {};
}

// Either display variable is enough; otherwise the answer depends on the platform list.
// "xcb;offscreen" gives true through its second entry, "xcb;wayland-egl" gives false, and so does
// an empty list.
bool window_has_display(std::string_view display, std::string_view wayland_display,
                        std::string_view platform) {
    if (!display.empty() || !wayland_display.empty()) return true;
    // Qt tries the platforms of a list in turn: one that needs no display will do.
    while (!platform.empty()) {
        const std::size_t semicolon = platform.find(';');
        const std::string_view entry = platform.substr(0, semicolon);
        // Whatever follows the colon is the platform's own options and is left out of the
        // comparison.
        const std::string_view name = entry.substr(0, entry.find(':'));
        if (!name.empty() && name != "xcb" && !name.starts_with("wayland")) return true;
        // The last entry must leave the loop here: npos + 1 wraps to 0, so remove_prefix() would
        // take nothing away and the loop would not end.
        if (semicolon == std::string_view::npos) break;
        platform.remove_prefix(semicolon + 1);
    }
    return false;
}

// Reads the arguments, without the program's name, from left to right and stops at the first
// mistake, which is returned with the usage text of the command in force. The first argument may
// choose the command; options are then applied as they are met, while operands are collected and
// checked at the end, when their number is known.
std::variant<CommandLine, CommandLineMistake> parse_command_line(
    const std::vector<std::string>& args) {
    CommandLine line;
    const CommandDeclaration* command = &declaration_of(RunMode::window);
    std::size_t i = 0;
    // Captures command by reference, so the usage shown is that of the command known at the time
    // of the mistake.
    const auto mistake = [&](std::string message) {
        return CommandLineMistake{std::move(message) + "\n", command_line_usage(command->command)};
    };
    if (!args.empty()) {
        const std::string_view first = args[0];
        // Only the first argument can name a command; later on, "--find" is an unknown option. The
        // name is cut at "=" so that "--find=x" is reported as an unexpected value and not as an
        // unknown option.
        if (const CommandDeclaration* c = command_named(first.substr(0, first.find('=')))) {
            // Set before the check for "=", so that a mistake found there already shows this
            // command's usage.
            command = c;
            line.command = c->command;
            i = 1;
            if (first.find('=') != std::string_view::npos)
                return mistake("Unexpected value after '" +
                               std::string(first.substr(0, first.find('='))) + "'.");
        }
    }
    // Whatever follows a help command is ignored: "--help --nonsense" prints the help.
    if (command->section == Section::help) return line;

    std::vector<std::string> operands;
    bool only_operands = false;
    for (; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Only the first "--" is a marker and dropped. A second one is an operand, as is
        // everything after the first, dashes or not.
        if (!only_operands && arg == "--") {
            only_operands = true;
            continue;
        }
        if (only_operands || !option_like(arg, *command)) {
            // The window takes no operands, but stray words are collected for it too; the count
            // after the loop reports them.
            operands.push_back(arg);
            continue;
        }
        const std::size_t equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        // Help is answered from wherever it is asked.
        if (const CommandDeclaration* c = command_named(name); c && c->section == Section::help) {
            if (equals != std::string::npos)
                return mistake("Unexpected value after '" + name + "'.");
            // Arguments are read in order, so a mistake before the request for help is reported
            // instead of the help, and anything after it is not looked at.
            line.command = c->command;
            return line;
        }
        const OptionDeclaration* option = option_named(name, command->command);
        if (!option) return mistake("Unknown option " + name + ".");
        std::string value;
        if (option->value.empty()) {
            if (equals != std::string::npos)
                return mistake("Unexpected value after '" + name + "'.");
        } else if (equals != std::string::npos) {
            // Only the first "=" separates: "--search=a=b" searches for "a=b", and "--search="
            // gives an empty value, which is allowed here.
            value = arg.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            // The next word is the value whatever it looks like, so "--search --tasks" searches
            // for "--tasks". Advancing i keeps the loop from reading it again as an argument.
            value = args[++i];
        } else {
            return mistake(name + " needs a value.");
        }
        std::size_t choice = 0;
        if (!option->choices.empty()) {
            // The comparison is exact, capitals included. The index found is kept because the
            // filter is made from it.
            while (choice < option->choices.size() && option->choices[choice] != value)
                ++choice;
            if (choice == option->choices.size())
                return mistake(name + " takes " + in_words(option->choices) + ", not \"" + value +
                               "\".");
        }
        // The window can be asked for one thing only, so a second request is refused, even the
        // same one twice. "--search a --red-tasks" gives "--red-tasks cannot go with --search.".
        // The earlier option's name comes from arguments(), which is not empty here because the
        // kind is not none.
        const auto request = [&](WindowRequest::Kind kind) -> std::optional<CommandLineMistake> {
            if (line.window.kind != WindowRequest::Kind::none)
                return mistake(name + " cannot go with " + line.window.arguments().front() + ".");
            line.window = {kind, value};
            return std::nullopt;
        };
        LookupQuery& query = line.lookup.query;
        switch (option->id) {
            case OptionId::red_tasks:
                if (auto m = request(WindowRequest::Kind::red_tasks)) return *m;
                break;
            case OptionId::search:
                if (auto m = request(WindowRequest::Kind::search)) return *m;
                break;
            case OptionId::show_record:
                if (auto m = request(WindowRequest::Kind::show_record)) return *m;
                break;
            case OptionId::tasks:
                query.mode = Mode::tasks;
                break;
            case OptionId::text:
                query.text = true;
                break;
            case OptionId::filter:
                // The position among the choices is the enum's value: "red" is at index 2 and
                // becomes Filter 2. Reordering either list alone would make the option pick
                // another colour.
                query.filter = static_cast<Filter>(choice);
                // This makes "--tasks" unnecessary beside "--filter", in whichever order they
                // come.
                query.mode = Mode::tasks;  // the colours are the tasks'
                break;
            case OptionId::limit: {
                std::size_t n = 0;
                const auto [end, ec] =
                    std::from_chars(value.data(), value.data() + value.size(), n);
                // from_chars() takes no plus sign or leading blank and, for an unsigned type, no
                // minus. It stops quietly at the first character that is no digit, so "5x" is
                // caught by comparing end; a number too large for size_t sets ec.
                if (ec != std::errc() || end != value.data() + value.size() || n == 0)
                    return mistake(name + " takes " + std::string(option->takes) + ", not \"" +
                                   value + "\".");
                query.limit = n;
                break;
            }
            case OptionId::format:
                // The choices were checked above, so anything but "json" is "text".
                line.lookup.json = value == "json";
                break;
            // Qt's options are read here although Qt acts on them, since their values would
            // otherwise be taken for stray operands. The entry's own name is compared, so
            // "--platform" matches too.
            case OptionId::toolkit:
                // QApplication takes it; the platform says whether a display is needed.
                if (option->names.front() == "-platform") line.platform = value;
                break;
        }
    }

    // The least number of operands: none for "--find", one for "--show" and three for "--convert".
    // A single operand marked many lifts the upper limit.
    std::size_t fewest = 0;
    bool many = false;
    for (const Operand& o : command->operands) {
        fewest += o.required ? 1 : 0;
        many = many || o.many;
    }
    // Reading the first name relies on the count: a command without names, the window, has no
    // operands, so fewest is 0 and this cannot hold for it.
    if (operands.size() < fewest)
        return mistake(std::string(command->names.front()) + " needs " +
                       std::string(command->needs) + ".");
    // The operand at index size() is the first one too many: after "--convert" with four words it
    // is operands[3].
    if (!many && operands.size() > command->operands.size())
        return mistake("Unexpected argument \"" + operands[command->operands.size()] + "\".");
    switch (line.command) {
        case RunMode::find:
        case RunMode::show:
            line.lookup.find = line.command == RunMode::find;
            // Words are joined by one blank, so "--show a b" and a quoted "a b" ask for the same
            // keywords. "--find" without words gives an empty search text.
            line.lookup.query.search_text = joined(operands, " ");
            break;
        case RunMode::convert:
            // The two checks above leave exactly three operands here. They are passed on as typed;
            // the code pages are not examined by the parser.
            line.convert = {operands[0], operands[1], operands[2]};
            break;
        // The window has its request and platform in line already, filled while the options were
        // read; the remaining commands take no operands.
        default:
            break;
    }
    return line;
}

}  // namespace pindrel
