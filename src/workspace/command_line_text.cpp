// The help, the usage lines of a mistake and the manual page's sections, written from the
// declaration of the commands and options.
#include <algorithm>

#include "app/version.h"
#include "workspace/command_line.h"

namespace pindrel {
namespace {

constexpr std::string_view kProgram = "pindrel";
// Printed by command_line_help through wrapped() alone, without plain(), so a * or _ written here
// would reach the terminal as it stands.
constexpr std::string_view kAbout =
    "Short notes and dated tasks in two plain-text files, found again by a few letters of their "
    "keywords. Without a command, pindrel opens its window; a second start with the same files "
    "brings the running one forward instead.";

// The help's line of an option: with its choices, when it has some.
std::string help_of(const OptionDeclaration& o) {
    // Without choices the help stands alone. With choices a and b it ends in ": *a* or *b*"; the
    // marks become bold in the manual page and are dropped by plain() on the terminal.
    if (o.choices.empty()) return std::string(o.help);
    return std::string(o.help) + ": " + in_words(o.choices, "*");
}

// A piece of a usage line: what is typed as it stands, what names an argument, or punctuation.
struct Piece {
    // The kind matters to roff(), which sets literals in bold and arguments in italic. The
    // terminal's text joins the pieces and ignores it.
    enum class Kind { literal, argument, plain } kind;
    std::string text;
};
using Line = std::vector<Piece>;

// Appends the option's value to a line that already ends in the option's name; a switch adds
// nothing. Choices are typed as they stand, so a and b become the single literal "a|b", while a
// free value is shown by its name as an argument.
void add_value(Line& line, const OptionDeclaration& o) {
    if (o.value.empty()) return;
    line.push_back({Piece::Kind::plain, " "});
    if (o.choices.empty()) {
        line.push_back({Piece::Kind::argument, std::string(o.value)});
        return;
    }
    std::string choices;
    for (const std::string_view c : o.choices)
        choices += (choices.empty() ? "" : "|") + std::string(c);
    line.push_back({Piece::Kind::literal, choices});
}

// The options listed at the top of a section: the window's, which no command's name asks for.
std::vector<const OptionDeclaration*> loose_options(Section s) {
    std::vector<const OptionDeclaration*> loose;
    for (const OptionDeclaration& o : option_declarations()) {
        if (o.section != s) continue;
        // An option that goes with a named command is nested under that command by entries_of, so
        // it is left out here even if the window takes it too. An empty list of commands makes
        // any_of false, which leaves the option loose.
        const bool under_a_command =
            std::any_of(o.commands.begin(), o.commands.end(),
                        [](RunMode c) { return !declaration_of(c).names.empty(); });
        if (!under_a_command) loose.push_back(&o);
    }
    return loose;
}

// Builds a section's usage in one of two shapes: a single bracketed line of alternatives, or a
// line for each named command with its options and operands. In the second shape a section without
// named commands gives no lines.
std::vector<Line> usage_lines(Section s) {
    std::vector<Line> lines;
    if (declaration_of(s).alternatives) {
        Line line = {{Piece::Kind::literal, std::string(kProgram)}, {Piece::Kind::plain, " ["}};
        const auto bar = [&] {
            // The line starts with two pieces, the program's name and " [", so a bar is added only
            // once an alternative follows them: "[a", then "[a | b".
            if (line.size() > 2) line.push_back({Piece::Kind::plain, " | "});
        };
        for (const OptionDeclaration* o : loose_options(s)) {
            bar();
            line.push_back({Piece::Kind::literal, std::string(o->names.front())});
            add_value(line, *o);
        }
        for (const CommandDeclaration& c : command_declarations()) {
            if (c.section != s) continue;
            // Here every name of a command is an alternative of its own. The window has no names
            // and so adds nothing.
            for (const std::string_view name : c.names) {
                bar();
                line.push_back({Piece::Kind::literal, std::string(name)});
            }
        }
        line.push_back({Piece::Kind::plain, "]"});
        return {line};
    }
    for (const CommandDeclaration& c : command_declarations()) {
        // The window's declaration has no names, and names.front() below needs at least one.
        if (c.section != s || c.names.empty()) continue;
        Line line = {{Piece::Kind::literal, std::string(kProgram)},
                     {Piece::Kind::plain, " "},
                     {Piece::Kind::literal, std::string(c.names.front())}};
        for (const OptionDeclaration& o : option_declarations()) {
            if (!takes(o, c.command)) continue;
            line.push_back({Piece::Kind::plain, " ["});
            line.push_back({Piece::Kind::literal, std::string(o.names.front())});
            add_value(line, o);
            line.push_back({Piece::Kind::plain, "]"});
        }
        for (const Operand& operand : c.operands) {
            line.push_back({Piece::Kind::plain, " "});
            // The name is printed exactly as declared, so the dots of "WORDS..." come from the
            // declaration and not from Operand::many.
            line.push_back({Piece::Kind::argument, std::string(operand.name)});
        }
        lines.push_back(line);
    }
    return lines;
}

std::vector<Line> all_usage_lines() {
    std::vector<Line> lines;
    for (const SectionDeclaration& s : section_declarations())
        for (Line& line : usage_lines(s.section))
            lines.push_back(std::move(line));
    return lines;
}

std::string usage_text(const std::vector<Line>& lines) {
    std::string text;
    for (const Line& line : lines) {
        // The seven spaces match the width of "Usage: ", so the later lines start under the first.
        // No lines at all give an empty text, without the word "Usage".
        text += text.empty() ? "Usage: " : "       ";
        for (const Piece& p : line)
            text += p.text;
        text += '\n';
    }
    return text;
}

// A text of the declaration as the terminal shows it: without the manual page's font marks.
std::string plain(std::string_view marked) {
    std::string text;
    for (const char c : marked)
        if (c != '*' && c != '_') text += c;
    return text;
}

// Roff's own characters escaped: a hyphen is a minus sign in an option's name.
std::string roff_escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '-')
            out += "\\-";
        else if (c == '\\')
            out += "\\e";
        else
            out += c;
    }
    return out;
}

// Lines of the page, a sentence each (roff spaces sentences by their line ends); a line that
// began with a dot or a quote would be read as a request.
std::string roff_line(std::string_view text) {
    std::string lines;
    while (!text.empty()) {
        // Cuts after the full stop and drops the space behind it. "Find it. Then stop." has its
        // first ". " at 7, so eight characters are written and nine removed. With no ". " left,
        // the last index takes the whole rest; the loop's test for empty text keeps size() - 1
        // from wrapping round.
        const std::size_t end = std::min(text.find(". "), text.size() - 1);
        if (text[0] == '.' || text[0] == '\'') lines += "\\&";
        lines += std::string(text.substr(0, end + 1)) + '\n';
        text.remove_prefix(std::min(end + 2, text.size()));
    }
    return lines;
}

// Turns the declaration's marks into font changes, each mark switching its font on or off in turn.
// Switching either off returns to roman, so bold and italic cannot be nested. Characters are
// escaped one at a time, because escaping the finished string would also escape the backslashes of
// the font changes.
std::string roff(std::string_view marked) {
    std::string out;
    bool bold = false, italic = false;
    for (const char c : marked) {
        if (c == '*')
            out += (bold = !bold) ? "\\fB" : "\\fR";
        else if (c == '_')
            out += (italic = !italic) ? "\\fI" : "\\fR";
        else
            out += roff_escaped(std::string_view(&c, 1));
    }
    return out;
}

// Fonts come from the kind of each piece here, so a * or _ inside a name is printed and not read
// as a mark.
std::string roff(const Line& line) {
    std::string out;
    for (const Piece& p : line) {
        if (p.kind == Piece::Kind::literal)
            out += "\\fB" + roff_escaped(p.text) + "\\fR";
        else if (p.kind == Piece::Kind::argument)
            out += "\\fI" + roff_escaped(p.text) + "\\fR";
        else
            out += roff_escaped(p.text);
    }
    return out;
}

// The help's line as a sentence of the manual page.
std::string sentence(std::string text) {
    // Only a first letter from a to z is raised; a text that opens with a font mark keeps its
    // case. "print it" becomes "Print it.", and a full stop already there is not doubled.
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    if (!text.empty() && text.back() != '.') text += '.';
    return text;
}

// An entry of the listing: its names and arguments, and its help.
struct Entry {
    Line heading;
    // Still carries the font marks: the terminal passes it through plain(), the manual page
    // through roff().
    std::string help;
    std::string more;
    bool nested = false;
};

Line heading_of(const std::vector<std::string_view>& names, std::string_view value,
                const std::vector<Operand>& operands) {
    Line line;
    for (const std::string_view name : names) {
        if (!line.empty()) line.push_back({Piece::Kind::plain, ", "});
        line.push_back({Piece::Kind::literal, std::string(name)});
    }
    if (!value.empty()) {
        line.push_back({Piece::Kind::plain, " "});
        line.push_back({Piece::Kind::argument, std::string(value)});
    }
    for (const Operand& o : operands) {
        line.push_back({Piece::Kind::plain, " "});
        line.push_back({Piece::Kind::argument, std::string(o.name)});
    }
    return line;
}

// Lists the loose options first, then each named command followed by the options it takes. Nested
// options are chosen by takes() and not by their own section, so one that goes with two commands
// is listed under both. manual_options relies on nested entries coming directly after their
// command.
std::vector<Entry> entries_of(Section s) {
    std::vector<Entry> entries;
    const auto add_option = [&](const OptionDeclaration& o, bool nested) {
        entries.push_back(
            {heading_of(o.names, o.value, {}), help_of(o), std::string(o.more), nested});
    };
    for (const OptionDeclaration* o : loose_options(s))
        add_option(*o, false);
    for (const CommandDeclaration& c : command_declarations()) {
        if (c.section != s || c.names.empty()) continue;
        entries.push_back(
            {heading_of(c.names, "", c.operands), std::string(c.help), std::string(c.more), false});
        for (const OptionDeclaration& o : option_declarations())
            if (takes(o, c.command)) add_option(o, true);
    }
    return entries;
}

constexpr std::size_t kWidth = 80;

// The words of a text that starts at `column`, wrapped at kWidth and indented to `column`.
std::string wrapped(std::string_view text, std::size_t column) {
    std::string out;
    std::size_t x = column;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t end = std::min(text.find(' ', i), text.size());
        const std::string_view word = text.substr(i, end - i);
        // The 1 is the space before the word. At x = 70 a word of nine letters ends at 80 and
        // stays; one of ten would reach 81 and moves down. A word at the start of a line is never
        // moved, so one wider than the line runs over instead of leaving an empty line.
        if (x > column && x + 1 + word.size() > kWidth) {
            out += '\n' + std::string(column, ' ');
            x = column;
        } else if (x > column) {
            out += ' ';
            ++x;
        }
        out += word;
        x += word.size();
        i = end + 1;
    }
    return out;
}

std::string text_of(const Line& line) {
    std::string text;
    for (const Piece& p : line)
        text += p.text;
    return text;
}

}  // namespace

std::string command_line_usage(RunMode c) {
    const Section s = declaration_of(c).section;
    // Arguments that start no command may have meant any: every usage line.
    if (s == Section::window || s == Section::help) return usage_text(all_usage_lines());
    return usage_text(usage_lines(s));
}

std::string command_line_help(bool with_toolkit) {
    std::string text = usage_text(all_usage_lines()) + '\n' + wrapped(kAbout, 0) + '\n';
    std::size_t column = 0;
    // The entries are gathered before anything is printed, because the help's column depends on
    // the widest heading of all sections shown.
    std::vector<std::pair<const SectionDeclaration*, std::vector<Entry>>> sections;
    for (const SectionDeclaration& s : section_declarations()) {
        if (s.section == Section::toolkit && !with_toolkit) continue;
        sections.push_back({&s, entries_of(s.section)});
        for (const Entry& e : sections.back().second)
            column = std::max(column, (e.nested ? 6 : 2) + text_of(e.heading).size() + 2);
    }
    // A wide heading may not push the help further right than 30. At that column a head of 28
    // characters keeps its help beside it, with two spaces between; one of 29 has its help start
    // on the next line.
    column = std::min<std::size_t>(column, 30);
    for (const auto& [section, entries] : sections) {
        text += '\n' + std::string(section->title) + ":\n";
        for (const Entry& e : entries) {
            std::string head = std::string(e.nested ? 6 : 2, ' ') + text_of(e.heading);
            if (head.size() + 2 > column)
                head += '\n' + std::string(column, ' ');
            else
                head += std::string(column - head.size(), ' ');
            text += head + wrapped(plain(e.help), column) + '\n';
        }
        if (!section->note.empty() && section->section != Section::toolkit)
            text += "  " + wrapped(plain(section->note), 2) + '\n';
    }
    return text;
}

std::string command_line_version() {
    return std::string("Pindrel ") + kProgramVersion + '\n' + kLicenseLine + '\n';
}

std::string manual_synopsis() {
    std::string out;
    for (const Line& line : all_usage_lines()) {
        // Roff would otherwise fill the usage lines into one paragraph, so a break goes between
        // them.
        if (!out.empty()) out += ".br\n";
        out += roff_line(roff(line));
    }
    return out;
}

std::string manual_options() {
    std::string out;
    for (const SectionDeclaration& s : section_declarations()) {
        out += ".SS " + roff(s.title) + '\n';
        bool inside = false;
        for (const Entry& e : entries_of(s.section)) {
            // The indent is opened or closed only where the nesting changes: a command with two
            // options, followed by another command, gets .RS before the first option and .RE
            // before the next command.
            if (e.nested != inside) out += e.nested ? ".RS\n" : ".RE\n";
            inside = e.nested;
            // .TP takes the next line as the entry's tag, so the heading has to stay on one line.
            // The font change after "WORDS..." keeps its last dot from meeting a space, where
            // roff_line would cut.
            out += ".TP\n" + roff_line(roff(e.heading)) + roff_line(roff(sentence(e.help)));
            if (!e.more.empty()) out += roff_line(roff(e.more));
        }
        // Closes the indent left open by a last nested entry, so that the note and the next
        // section start at the outer margin.
        if (inside) out += ".RE\n";
        if (!s.note.empty()) out += ".PP\n" + roff_line(roff(s.note));
    }
    return out;
}

}  // namespace pindrel
