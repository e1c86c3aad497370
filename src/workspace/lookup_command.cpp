// --find's rows and --show's text as the terminal prints them: UTF-8, a row a line, as
// tab-separated fields or as JSON objects.
#include "workspace/lookup_command.h"

namespace pindrel {
namespace {

// Bytes from 0x80 up pass through as they are, so the result is valid JSON only when the text is
// UTF-8. Escaping line breaks also keeps a JSON object on its one line.
void json_string(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be negative, pass the test below
        // 0x20 and index kHex out of range.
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
    // One byte replaces one byte, and no byte of a multi-byte UTF-8 character equals these three,
    // so characters stay whole.
    for (char& c : text)
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    return text;
}

}  // namespace

int run_lookup_command(const LookupArguments& arguments, Lookup& lookup, std::string& out,
                       std::string& err) {
    std::vector<std::string> problems;
    // Stands when --show finds no record.
    int status = 1;
    if (arguments.find) {
        const std::vector<FoundRow> rows = lookup.find(arguments.query, problems);
        const bool tasks = arguments.query.mode == Mode::tasks;
        for (const FoundRow& row : rows) {
            if (arguments.json) {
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
        // Problems go to err but leave the status alone: rows found beside a problem still give 0.
        status = rows.empty() ? 1 : 0;
    } else if (const std::optional<std::string> text =
                   lookup.show(arguments.query.mode, arguments.query.search_text, problems)) {
        out += *text;
        // A record with empty text prints nothing, not even a line break, and still counts as
        // found.
        if (!text->empty() && text->back() != '\n') out += '\n';
        status = 0;
    }
    for (const std::string& problem : problems)
        err += problem + "\n";
    return status;
}

}  // namespace pindrel
