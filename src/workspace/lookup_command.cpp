/*
 * Runs the terminal's --find and --show. The arguments are parsed into a query and a list of
 * words, the Lookup is asked, and the answer is appended to out as text or JSON lines, with
 * messages appended to err. Nothing is printed here: the caller gets both strings and the exit
 * status, which is 0 for something found, 1 for nothing found and 2 for wrong arguments.
 */
#include "workspace/lookup_command.h"

#include <charconv>

namespace pindrel {
namespace {

constexpr const char* kUsage =
    "Usage: pindrel --find [--tasks] [--text] [--filter white|yellow|red|green] [--limit N] "
    "[--format text|json] WORDS...\n"
    "       pindrel --show [--tasks] KEYWORDS\n";

// The match is exact, so "Red" is refused, and so is "all": leaving the option out is the way to
// list every colour.
std::optional<Filter> filter_of(const std::string& word) {
    if (word == "white") return Filter::white;
    if (word == "yellow") return Filter::yellow;
    if (word == "red") return Filter::red;
    if (word == "green") return Filter::green;
    return std::nullopt;
}

void json_string(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        // Where char is signed, a UTF-8 byte such as C3 is negative and would pass the test for
        // control characters below. Unsigned, it is copied as it stands, so the text must already
        // be UTF-8.
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (u < 0x20) {
            static constexpr char kHex[] = "0123456789abcdef";
            out += "\\u00";
            out += kHex[u >> 4];
            out += kHex[u & 15];
        } else {
            out += c;
        }
    }
    out += '"';
}

// A field of a text row: a tab or a line break inside it would split the row.
std::string one_field(std::string text) {
    for (char& c : text)
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    return text;
}

// The outcome of the arguments. The words stay separate from the query, whose search_text is still
// empty until run_lookup_command() joins them.
struct Parsed {
    bool find = false;
    bool json = false;
    LookupQuery query;
    std::vector<std::string> words;
};

// Nothing, with err set, when the arguments are wrong.
std::optional<Parsed> parse(const std::vector<std::string>& args, std::string& err) {
    // Needs at least one argument, which run_lookup_command() has checked through
    // is_lookup_command(). Anything but --find counts as --show.
    Parsed p;
    p.find = args.front() == "--find";
    bool only_words = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the option's value and moves i past it, so the loop doesn't
        // read it again. It is taken whatever it looks like: "--filter --tasks" is refused as a
        // colour. The reference a still names the option in the message.
        const auto value = [&]() -> const std::string* {
            if (i + 1 < args.size()) return &args[++i];
            err = a + " needs a value.\n";
            return nullptr;
        };
        // A single dash doesn't make an option, so "-x" is a word. After "--" everything is:
        // "--find -- --tasks" searches for "--tasks".
        if (only_words || !a.starts_with("--")) {
            p.words.push_back(a);
        } else if (a == "--") {
            only_words = true;
        } else if (a == "--tasks") {
            p.query.mode = Mode::tasks;
        } else if (a == "--text" && p.find) {
            // The options tested together with p.find belong to --find; with --show they fall
            // through to the unknown option message.
            p.query.text = true;
        } else if (a == "--filter" && p.find) {
            const std::string* v = value();
            if (!v) return std::nullopt;
            const std::optional<Filter> f = filter_of(*v);
            if (!f) {
                err = "--filter takes white, yellow, red or green, not \"" + *v + "\".\n";
                return std::nullopt;
            }
            p.query.filter = *f;
            p.query.mode = Mode::tasks;  // the colours are the tasks'
        } else if (a == "--limit" && p.find) {
            const std::string* v = value();
            if (!v) return std::nullopt;
            std::size_t n = 0;
            // from_chars stops at the first character that is no digit, so comparing end refuses
            // "5x", which would otherwise pass as 5. An empty value, a minus sign and a number too
            // large for size_t are reported in ec.
            const auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), n);
            if (ec != std::errc() || end != v->data() + v->size() || n == 0) {
                err = "--limit takes a number of rows above 0, not \"" + *v + "\".\n";
                return std::nullopt;
            }
            p.query.limit = n;
        } else if (a == "--format" && p.find) {
            const std::string* v = value();
            if (!v) return std::nullopt;
            if (*v != "json" && *v != "text") {
                err = "--format takes text or json, not \"" + *v + "\".\n";
                return std::nullopt;
            }
            p.json = *v == "json";
        } else {
            err = "Unknown option " + a + ".\n";
            return std::nullopt;
        }
    }
    // Only --show insists on words; --find without them runs with an empty search text.
    if (!p.find && p.words.empty()) {
        err = "--show needs the keywords of a record.\n";
        return std::nullopt;
    }
    return p;
}

// Puts the words the shell split back together, so --show buy milk and --show "buy milk" ask for
// the same keywords.
std::string joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& w : words) {
        if (!text.empty()) text += ' ';
        text += w;
    }
    return text;
}

}  // namespace

// Only the first argument counts: with "--tasks --find milk" this is no lookup command.
bool is_lookup_command(const std::vector<std::string>& args) {
    return !args.empty() && (args.front() == "--find" || args.front() == "--show");
}

int run_lookup_command(const std::vector<std::string>& args, Lookup& lookup, std::string& out,
                       std::string& err) {
    if (!is_lookup_command(args)) {
        err += kUsage;
        return 2;
    }
    std::optional<Parsed> p = parse(args, err);
    if (!p) {
        err += kUsage;
        return 2;
    }
    std::vector<std::string> problems;
    // Stays 1 when --show finds no record.
    int status = 1;
    if (p->find) {
        p->query.search_text = joined(p->words);
        const std::vector<FoundRow> rows = lookup.find(p->query, problems);
        const bool tasks = p->query.mode == Mode::tasks;
        // Each row is one line. In JSON that is an object per line, not an array, so the output
        // can be read line by line. A text row has tabs only between a task's three fields:
        // keywords, days left and colour.
        for (const FoundRow& row : rows) {
            if (p->json) {
                out += "{\"keywords\":";
                json_string(out, row.keys);
                if (tasks) {
                    out += ",\"days_left\":";
                    json_string(out, row.days_left);
                    out += ",\"status\":";
                    json_string(out, colour_word(row.colour));
                }
                out += ",\"first_line\":";
                json_string(out, row.first_line);
                out += "}\n";
            } else {
                out += one_field(row.keys);
                if (tasks) out += "\t" + one_field(row.days_left) + "\t" + colour_word(row.colour);
                out += '\n';
            }
        }
        status = rows.empty() ? 1 : 0;
    } else if (const std::optional<std::string> text =
                   lookup.show(p->query.mode, joined(p->words), problems)) {
        out += *text;
        // Ends the last line where the text doesn't do so itself. A record with empty text prints
        // nothing and still counts as found.
        if (!text->empty() && text->back() != '\n') out += '\n';
        status = 0;
    }
    // Problems don't change the status, which depends on what was found: a store that can't be
    // read and gives no rows ends with 1, not 2.
    for (const std::string& problem : problems) err += problem + "\n";
    return status;
}

// The last three options are described here but not run by run_lookup_command(), which accepts
// only --find and --show. Unlike the usage text, this one ends without a line break.
std::string lookup_command_help() {
    return "  --find WORDS...         lists the records the window would list for that search, "
           "best first: their keywords (and a task's days left and colour)\n"
           "      --tasks             in the tasks file\n"
           "      --text              the records' text too, as Search Text does\n"
           "      --filter COLOUR     the tasks of one colour: white, yellow, red or green\n"
           "      --limit N           at most N rows\n"
           "      --format json       one JSON object a row\n"
           "  --show KEYWORDS         prints the text of the record with these keywords "
           "(--tasks: a task)\n"
           "  Both read the files the window uses and change nothing; they end with 0 when "
           "something was found, 1 when nothing was, 2 for wrong arguments.\n"
           "  --search-provider       answers the desktop's search (GNOME Shell, KRunner) on the "
           "session bus, which starts it\n"
           "  --remind                tells the desktop of today's tasks that need attention "
           "(red, or turned yellow today), once a day, unless [Misc] remind=0 in pdl.ini; "
           "choosing the notification opens the window on them\n"
           "  --red-tasks             starts the window (or brings the running one forward) on "
           "the red tasks";
}

}  // namespace pindrel
