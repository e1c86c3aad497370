// The command line as the program reads it: each command with its options and arguments, the
// mistakes told with the usage of the command concerned, and the help and manual page sections
// naming everything that is declared.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "workspace/command_line.h"

namespace pindrel {
namespace {

// What a parsed command line asks, in a few words.
std::string described(const CommandLine& line) {
    // Indexed by the numeric value of RunMode, so the words must stand in the order of its
    // enumerators. A command added to the enum needs its word at the same position, or the cast
    // below picks a wrong word or reads past the end.
    static const char* const kCommands[] = {"window",  "find", "show",     "remind", "provider",
                                            "convert", "help", "help-all", "version"};
    std::string text = kCommands[static_cast<int>(line.command)];
    if (line.command == RunMode::window) {
        // Also indexed by enum value. Each word brings its own leading blank and the entry for a
        // plain window is empty, so a request of no kind leaves just "window".
        static const char* const kKinds[] = {"", " red-tasks", " search", " show-record"};
        text += kKinds[static_cast<int>(line.window.kind)];
        // The quotes show where the value begins and ends: 're nt' is one argument with a blank in
        // it. An empty value adds nothing to the text.
        if (!line.window.value.empty()) text += " '" + line.window.value + "'";
        if (!line.platform.empty()) text += " platform=" + line.platform;
    }
    if (line.command == RunMode::find || line.command == RunMode::show) {
        // --find and --show fill the same query, so both are described here; an option that should
        // not have been set shows up as an extra word and fails the comparison.
        const LookupQuery& q = line.lookup.query;
        // The lookup carries its own find flag beside the command. No expected text holds this
        // word, so a case fails whenever the two disagree.
        if (line.lookup.find != (line.command == RunMode::find)) text += " MISMATCHED";
        if (q.mode == Mode::tasks) text += " tasks";
        if (q.text) text += " text";
        // The filter is printed as its enum number: in the cases below white gives 0, red 2 and
        // green 3. Reordering Filter changes those expected texts.
        if (q.filter != Filter::all)
            text += " filter=" + std::to_string(static_cast<int>(q.filter));
        // Compared with a default-constructed query, so the default limit is not repeated in the
        // test. A limit given explicitly but equal to the default would not be printed.
        if (q.limit != LookupQuery().limit) text += " limit=" + std::to_string(q.limit);
        if (line.lookup.json) text += " json";
        // Printed even when empty, which is why a bare --find reads "find ''".
        text += " '" + q.search_text + "'";
    }
    // The code pages appear as they were typed: 65001 and UTF-8 stay different words here, and are
    // not brought to one form.
    if (line.command == RunMode::convert)
        text += " " + line.convert.from + " " + line.convert.to + " " + line.convert.file;
    return text;
}

// Names a case in failure messages. The brackets keep the arguments apart: {"re nt"} gives [re
// nt], while {"re", "nt"} gives [re][nt], and an empty argument still shows as [].
std::string shown(const std::vector<std::string>& args) {
    std::string text;
    for (const std::string& a : args)
        text += "[" + a + "]";
    return text;
}

// Each case parses one argument list and compares the text from described() with the expected one.
// Since that text names whatever differs from the defaults, a case also checks that nothing else
// it describes was set.
TEST(CommandLine, EachCommandWithItsOptionsAndArguments) {
    struct Case {
        std::vector<std::string> args;
        const char* asked;
    };
    // The program's name is not among the arguments, so the empty list is a start with no
    // arguments. Quoted text in the expected strings is the value after the words were joined:
    // "lin", "sh" becomes 'lin sh'.
    const Case cases[] = {
        {{}, "window"},
        {{"--red-tasks"}, "window red-tasks"},
        {{"--search", "re nt"}, "window search 're nt'"},
        // A value is the next argument whatever it looks like: the desktop's search text may
        // begin with dashes.
        {{"--search", "--help"}, "window search '--help'"},
        {{"--search=a=b"}, "window search 'a=b'"},
        {{"--show-record", "t:pay rent"}, "window show-record 't:pay rent'"},
        // Qt's own options are left to QApplication, with one dash or two.
        {{"-platform", "offscreen", "--search", "x", "-style=fusion", "-reverse"},
         "window search 'x' platform=offscreen"},
        {{"--platform", "xcb", "-session", "1a2b"}, "window platform=xcb"},
        {{"-platform=wayland;xcb"}, "window platform=wayland;xcb"},
        {{"--find"}, "find ''"},
        {{"--find", "lin", "sh"}, "find 'lin sh'"},
        {{"--find", "--tasks", "--filter", "red", "--limit", "3", "--format", "json", "x"},
         "find tasks filter=2 limit=3 json 'x'"},
        {{"--find", "--filter", "white"}, "find tasks filter=0 ''"},  // the colours are the tasks'
        {{"--find", "--filter=green", "--limit=12", "pa"}, "find tasks filter=3 limit=12 'pa'"},
        {{"--find", "--text", "--format", "text", "milk"}, "find text 'milk'"},
        // Only two dashes make an option of --find's words; Qt's are words there too.
        {{"--find", "-5", "-platform", "x"}, "find '-5 -platform x'"},
        {{"--find", "--", "--tasks", "--help"}, "find '--tasks --help'"},
        {{"--show", "linux", "kernel"}, "show 'linux kernel'"},
        {{"--show", "--tasks", "file taxes"}, "show tasks 'file taxes'"},
        {{"--convert", "1251", "UTF-8", "notes.pdln"}, "convert 1251 UTF-8 notes.pdln"},
        {{"--convert", "65001", "1251", "-"}, "convert 65001 1251 -"},
        {{"--convert", "1251", "UTF-8", "--", "--odd name"}, "convert 1251 UTF-8 --odd name"},
        {{"--remind"}, "remind"},
        {{"--search-provider"}, "provider"},
        {{"--help"}, "help"},
        {{"-h"}, "help"},
        {{"-?"}, "help"},
        {{"--help-all"}, "help-all"},
        {{"-v"}, "version"},
        {{"--version"}, "version"},
        // Help is answered from wherever it is asked, and nothing after it matters.
        {{"--help", "stray", "--bogus"}, "help"},
        {{"--find", "x", "--help"}, "help"},
        {{"--show", "-h"}, "help"},
        {{"--remind", "-v"}, "version"},
        {{"--red-tasks", "-?"}, "help"},
        {{"-platform", "offscreen", "--help-all"}, "help-all"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(shown(c.args));
        // The parser returns a variant holding either a CommandLine or a CommandLineMistake;
        // get_if gives null when it holds the other one.
        const auto parsed = parse_command_line(c.args);
        const auto* line = std::get_if<CommandLine>(&parsed);
        // The streamed text is evaluated only when the assertion fails, and then the variant does
        // hold the mistake. On success std::get would throw. The assertion also ends the test
        // before the null pointer is dereferenced below.
        ASSERT_NE(line, nullptr) << std::get<CommandLineMistake>(parsed).text();
        EXPECT_EQ(described(*line), c.asked);
    }
}

// The window needs a display unless the platform asked for does without: without one Qt would
// end the program, so the start says so itself.
TEST(CommandLine, TheWindowHasADisplayFromTheSessionOrFromAPlatformThatNeedsNone) {
    // The two display values are passed in as strings, so the result does not depend on the
    // session running the test. The platform may be a list parted by semicolons, with options
    // after a colon: "wayland;offscreen" passes because one entry needs no display, "wayland;xcb"
    // fails because both do, and ";" names none at all.
    const struct {
        const char* display;
        const char* wayland_display;
        const char* platform;
        bool has;
    } cases[] = {
        {"", "", "", false},
        {":0", "", "", true},
        {"", "wayland-0", "", true},
        {"", "", "xcb", false},
        {"", "", "wayland", false},
        {"", "", "wayland-egl", false},
        {"", "", "wayland;xcb", false},
        {"", "", "xcb:nograb", false},
        {"", "", "offscreen", true},
        {"", "", "vnc:size=800x600", true},
        {"", "", "wayland;offscreen", true},
        {"", "", ";", false},
        {":1", "", "xcb", true},
    };
    for (const auto& c : cases) {
        // Joins the three inputs with bars, so that the empty ones can still be told apart:
        // "||xcb" is a platform with no display of either kind.
        SCOPED_TRACE(std::string(c.display) + "|" + c.wayland_display + "|" + c.platform);
        EXPECT_EQ(window_has_display(c.display, c.wayland_display, c.platform), c.has);
    }
}

// For each wrong argument list this checks the message, the usage chosen and the way the two are
// joined. The usage follows the command already read, so the same unknown --tasks gets the full
// usage when it comes first and the conversion usage after --convert.
TEST(CommandLine, MistakesAreToldWithTheUsageOfTheCommandsConcerned) {
    constexpr const char* kAll =
        "Usage: pindrel [--red-tasks | --search TEXT | --show-record ID]\n";
    // Cut short on purpose, as the line goes on with the options; its full wording is compared
    // after the loop. Mistakes in --show get this usage too, since the two commands share it.
    constexpr const char* kLookup = "Usage: pindrel --find ";
    // Expected for --search-provider as well as --remind: the two share one usage, which begins
    // with the --remind line.
    constexpr const char* kDesktop = "Usage: pindrel --remind\n";
    constexpr const char* kConvert = "Usage: pindrel --convert FROM TO FILE\n";
    struct Case {
        std::vector<std::string> args;
        const char* message;
        const char* usage;  // how the usage begins
    };
    // A value option takes the next argument before it is judged, so --limit followed by -1 is a
    // bad number and not an unknown option. An empty argument is likewise a value given, while
    // nothing after --format is a value missing.
    const Case cases[] = {
        {{"--version=3"}, "Unexpected value after '--version'.", kAll},
        {{"--help-all=yes"}, "Unexpected value after '--help-all'.", kAll},
        {{"--find", "--help=1"}, "Unexpected value after '--help'.", kLookup},
        {{"--red-tasks=1"}, "Unexpected value after '--red-tasks'.", kAll},
        {{"--find", "--tasks=yes"}, "Unexpected value after '--tasks'.", kLookup},
        {{"--bogus"}, "Unknown option --bogus.", kAll},
        {{"-x"}, "Unknown option -x.", kAll},
        // The command comes first.
        {{"--tasks", "--find", "x"}, "Unknown option --tasks.", kAll},
        {{"stray"}, "Unexpected argument \"stray\".", kAll},
        {{"--red-tasks", "--", "x"}, "Unexpected argument \"x\".", kAll},
        {{"--search"}, "--search needs a value.", kAll},
        {{"-platform"}, "-platform needs a value.", kAll},
        {{"--search", "a", "--show-record", "n:b"}, "--show-record cannot go with --search.", kAll},
        {{"--red-tasks", "--red-tasks"}, "--red-tasks cannot go with --red-tasks.", kAll},
        {{"--find", "--filter", "blue"},
         "--filter takes white, yellow, red or green, not \"blue\".",
         kLookup},
        {{"--find", "--format", "xml"}, "--format takes text or json, not \"xml\".", kLookup},
        {{"--find", "--format"}, "--format needs a value.", kLookup},
        {{"--find", "--limit", "0"}, "--limit takes a number of rows above 0, not \"0\".", kLookup},
        {{"--find", "--limit", "none"},
         "--limit takes a number of rows above 0, not \"none\".",
         kLookup},
        {{"--find", "--limit=3x"}, "--limit takes a number of rows above 0, not \"3x\".", kLookup},
        {{"--find", "--limit", "-1"},
         "--limit takes a number of rows above 0, not \"-1\".",
         kLookup},
        {{"--find", "--limit", ""}, "--limit takes a number of rows above 0, not \"\".", kLookup},
        {{"--find", "--colour", "x"}, "Unknown option --colour.", kLookup},
        {{"--find", "-platform", "--platform", "x"}, "Unknown option --platform.", kLookup},
        {{"--show"}, "--show needs the keywords of a record.", kLookup},
        {{"--show", "--tasks", "--"}, "--show needs the keywords of a record.", kLookup},
        {{"--show", "--text", "x"}, "Unknown option --text.", kLookup},
        {{"--show", "--limit", "1", "x"}, "Unknown option --limit.", kLookup},
        {{"--convert", "1251", "UTF-8"},
         "--convert needs FROM, TO and FILE: two code pages (874, 1250 to 1258, 65001 or UTF-8) "
         "and a store.",
         kConvert},
        {{"--convert", "1251", "UTF-8", "a", "b"}, "Unexpected argument \"b\".", kConvert},
        {{"--convert", "1251", "--tasks", "a"}, "Unknown option --tasks.", kConvert},
        {{"--remind", "now"}, "Unexpected argument \"now\".", kDesktop},
        {{"--search-provider", "--tasks"}, "Unknown option --tasks.", kDesktop},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(shown(c.args));
        const auto parsed = parse_command_line(c.args);
        const auto* mistake = std::get_if<CommandLineMistake>(&parsed);
        // On failure this tells what the arguments were wrongly accepted as. As above, the
        // std::get runs only then.
        ASSERT_NE(mistake, nullptr) << described(std::get<CommandLine>(parsed));
        // The message ends its own line; the newline is added here so that the table can leave it
        // out.
        EXPECT_EQ(mistake->message, std::string(c.message) + "\n");
        // Only the beginning is compared, which is enough to tell which usage was chosen.
        EXPECT_TRUE(mistake->usage.starts_with(c.usage)) << mistake->usage;
        EXPECT_EQ(mistake->text(), mistake->message + mistake->usage);
    }

    // --find's and --show's usage, as scripts have read it.
    const auto parsed = parse_command_line({"--find", "--limit", "0"});
    // Compared whole, with its line breaks and the indentation of the second line, so any change
    // of wording or order in the declarations that alters it fails here.
    EXPECT_EQ(std::get<CommandLineMistake>(parsed).usage,
              "Usage: pindrel --find [--tasks] [--text] [--filter white|yellow|red|green] "
              "[--limit N] [--format text|json] WORDS...\n"
              "       pindrel --show [--tasks] KEYWORDS\n");
    // A stray argument may have meant any command: every usage line is given.
    const std::string all = std::get<CommandLineMistake>(parse_command_line({"stray"})).usage;
    // Drops the 7 characters of "Usage: ", which stand before the first usage line only; what is
    // searched for is, for example, "pindrel --remind\n".
    for (const char* line : {kLookup, kDesktop, kConvert})
        EXPECT_NE(all.find(std::string(line).substr(7)), std::string::npos) << line;
    // The help and version line is searched for by itself, as no case above has a usage that
    // begins with it.
    EXPECT_NE(all.find("pindrel [-h | -? | --help | --help-all | -v | --version]\n"),
              std::string::npos)
        << all;
}

// The running window is handed a request as arguments: read back, they ask the same.
TEST(CommandLine, AWindowRequestAsArgumentsAsksTheSame) {
    using Kind = WindowRequest::Kind;
    // Each pair is checked in both directions: the request must produce these arguments, and they
    // must parse back to an equal request. The search for "--help" matters most, since it must
    // come back as a value and not as a call for help.
    const struct {
        WindowRequest request;
        std::vector<std::string> arguments;
    } cases[] = {
        {{Kind::none, ""}, {}},
        {{Kind::red_tasks, ""}, {"--red-tasks"}},
        {{Kind::search, "re nt"}, {"--search", "re nt"}},
        {{Kind::search, "--help"}, {"--search", "--help"}},
        {{Kind::show_record, "t:pay the rent, «now»"}, {"--show-record", "t:pay the rent, «now»"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(shown(c.arguments));
        EXPECT_EQ(c.request.arguments(), c.arguments);
        const auto parsed = parse_command_line(c.request.arguments());
        // Must hold before the std::get calls below, which throw if the variant holds a mistake.
        ASSERT_TRUE(std::holds_alternative<CommandLine>(parsed));
        EXPECT_EQ(std::get<CommandLine>(parsed).command, RunMode::window);
        EXPECT_EQ(std::get<CommandLine>(parsed).window, c.request);
    }
}

// Every name, value and choice declared is in the help and the manual page; Qt's options only in
// --help-all's. Each is taken by the parser as the help shows it.
TEST(CommandLine, TheHelpAndTheManualPageNameEverythingDeclared) {
    // The flag chooses whether the section of Qt's options is included; both forms are kept to
    // check presence in one and absence in the other.
    const std::string help = command_line_help(false);
    const std::string help_all = command_line_help(true);
    const std::string synopsis = manual_synopsis();
    const std::string options = manual_options();
    // Writes a name as the manual page has it, each hyphen escaped: --find becomes \-\-find. Names
    // must pass through this before they are looked for in the synopsis or the options.
    const auto roff = [](std::string_view text) {
        std::string out;
        for (const char c : text)
            out += c == '-' ? std::string("\\-") : std::string(1, c);
        return out;
    };
    const auto has = [](const std::string& text, const std::string& part) {
        return text.find(part) != std::string::npos;
    };
    // Runs over the declarations themselves, so a new command is checked without a change here. A
    // command without names, as the window may be, skips the inner loop.
    for (const CommandDeclaration& c : command_declarations()) {
        for (const std::string_view name : c.names) {
            SCOPED_TRACE(std::string(name));
            EXPECT_TRUE(has(help, " " + std::string(name) + (c.operands.empty() ? "" : " ")))
                << help;
            EXPECT_TRUE(has(synopsis, "\\fB" + roff(name) + "\\fR"));
            EXPECT_TRUE(has(options, "\\fB" + roff(name) + "\\fR"));
            const auto parsed = parse_command_line({std::string(name)});
            const auto* line = std::get_if<CommandLine>(&parsed);
            // Only the first operand decides whether the name alone is a complete command line:
            // --find parses without words, whereas --show and --convert are mistakes.
            const bool needs_operands = !c.operands.empty() && c.operands.front().required;
            ASSERT_EQ(line != nullptr, !needs_operands);
            if (line) {
                EXPECT_EQ(line->command, c.command);
            }
        }
        for (const Operand& o : c.operands) {
            EXPECT_TRUE(has(help, std::string(o.name)));
            EXPECT_TRUE(has(synopsis, "\\fI" + roff(o.name) + "\\fR"));
        }
    }
    for (const OptionDeclaration& o : option_declarations()) {
        const bool toolkit = o.section == Section::toolkit;
        for (const std::string_view name : o.names) {
            SCOPED_TRACE(std::string(name));
            // An option as the help lists it: its name, then a blank and the value's name if it
            // takes one, such as --limit N.
            const std::string heading =
                std::string(name) + (o.value.empty() ? "" : " ") + std::string(o.value);
            // The two blanks before and the one after tie the match to an entry of the option
            // list, not to a mention in running text. Comparing with !toolkit also demands that
            // Qt's options are absent.
            EXPECT_EQ(has(help, "  " + heading + " "), !toolkit) << help;
            EXPECT_TRUE(has(help_all, "  " + heading + " ")) << help_all;
            EXPECT_TRUE(has(options, "\\fB" + roff(name) + "\\fR"));
            EXPECT_EQ(has(synopsis, "\\fB" + roff(name) + "\\fR"), !toolkit);
            // Given to the first command that takes it, the option is known.
            std::vector<std::string> args;
            // Found through the first command the option lists, so that list must not be empty.
            // The loop runs to its end, and the last declaration with that command is the one
            // kept.
            const CommandDeclaration* command = nullptr;
            for (const CommandDeclaration& c : command_declarations())
                if (c.command == o.commands.front()) command = &c;
            ASSERT_NE(command, nullptr);
            // The window's options stand without a command before them, so the list starts with
            // the option itself; others become, for example, --find --limit 1 x.
            if (!command->names.empty()) args.push_back(std::string(command->names.front()));
            args.push_back(std::string(name));
            // "1" serves for free values because it is also a valid row limit. An option with
            // choices gets its last one, as an arbitrary value would be refused.
            if (!o.value.empty())
                args.push_back(o.choices.empty() ? "1" : std::string(o.choices.back()));
            // One word satisfies --find and --show. An option whose first command needs more
            // operands, as --convert does with three, would need more words here.
            if (!command->operands.empty()) args.push_back("x");
            EXPECT_TRUE(std::holds_alternative<CommandLine>(parse_command_line(args)))
                << std::get<CommandLineMistake>(parse_command_line(args)).text();
        }
        // Choices are looked for without roff(), which works as long as none of them contains a
        // hyphen.
        for (const std::string_view choice : o.choices) {
            EXPECT_TRUE(has(help, std::string(choice)));
            EXPECT_TRUE(has(options, "\\fB" + std::string(choice) + "\\fR")) << choice;
        }
    }
    // A section title stands on a line of its own and ends with a colon; the title of Qt's section
    // must not appear in the short help.
    for (const SectionDeclaration& s : section_declarations())
        EXPECT_EQ(has(help, "\n" + std::string(s.title) + ":\n"), s.section != Section::toolkit);
}

// The help fits a terminal of 80 columns (its usage lines as they stand); the manual page's lines
// are text or the few requests it uses, with no mark of the declaration left.
TEST(CommandLine, TheHelpFitsATerminalAndThePageIsPlainRoff) {
    // The full help is read, so the lines of Qt's options are measured too.
    std::istringstream help(command_line_help(true));
    std::string line;
    while (std::getline(help, line)) {
        // Usage lines may be wider than the terminal: the one for --find alone passes 80
        // characters. The second prefix is a following usage line, indented by the width of
        // "Usage: ".
        if (line.starts_with("Usage: ") || line.starts_with("       pindrel ")) continue;
        // The size is in bytes, so a character outside ASCII counts as more than one column.
        EXPECT_LE(line.size(), 80u) << line;
        EXPECT_EQ(line.find_first_of("*_"), std::string::npos) << line;
    }
    // A request newly used by the page generator must be added here, or its lines fail below.
    const std::set<std::string> requests = {".SS", ".TP", ".RS", ".RE", ".PP", ".br"};
    // The two parts are joined with nothing between them, so the synopsis has to end with a
    // newline to keep its last line apart from the first of the options.
    std::istringstream page(manual_synopsis() + manual_options());
    while (std::getline(page, line)) {
        EXPECT_FALSE(line.empty());
        // In roff a line beginning with a dot or an apostrophe is a request, so text starting that
        // way would be lost from the page. The name runs to the first blank; with no blank, find
        // returns npos and substr takes the whole line.
        if (line.starts_with(".") || line.starts_with("'")) {
            EXPECT_TRUE(requests.count(line.substr(0, line.find(' ')))) << line;
        }
        EXPECT_EQ(line.find_first_of("*_"), std::string::npos) << line;
        // A plain hyphen would be a hyphen, not the minus of an option's dash.
        for (std::size_t i = line.find('-'); i != std::string::npos; i = line.find('-', i + 1))
            EXPECT_TRUE(i > 0 && line[i - 1] == '\\') << line;
        // Every change of font goes back to roman on the same line.
        const auto count = [&](std::string_view font) {
            std::size_t n = 0;
            for (std::size_t i = line.find(font); i != std::string::npos;
                 i = line.find(font, i + 1))
                ++n;
            return n;
        };
        // Bold and italic starts together must equal the returns to roman: \fB\-\-limit\fR \fIN\fR
        // has one of each start and two returns. The numbers are compared, not the order.
        EXPECT_EQ(count("\\fB") + count("\\fI"), count("\\fR")) << line;
    }
}

}  // namespace
}  // namespace pindrel
