/*
 * Reads and changes a settings file of sections and key=value lines, held in memory as plain lines
 * so that comments, blank lines and unknown keys survive a rewrite. Each lookup scans those lines
 * anew, so no stored position can go stale after an insert or erase. A change is applied to the
 * lines at once and also remembered until a flush writes the whole text. If the file on disk has
 * changed since it was read, the flush reads it again and replays the remembered changes on top.
 */
#include "app/ini_file.h"

#include <cctype>

#include "io/file_io.h"

namespace pindrel {
namespace {

bool is_space(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trim_spaces(std::string_view s) {
    while (!s.empty() && is_space(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && is_space(s.back()))
        s.remove_suffix(1);
    return s;
}

// Compares names one byte at a time without regard to case. The casts matter: tolower is undefined
// for a negative char other than EOF.
bool same_name(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// "[name]" gives name; anything else is no section line.
bool section_name(std::string_view line, std::string_view& name) {
    const std::string_view t = trim_spaces(line);
    if (t.size() < 2 || t.front() != '[') return false;
    const auto close = t.find(']');
    if (close == std::string_view::npos) return false;
    // What follows the bracket is ignored: "[ a ] x" gives "a", and "[]" gives an empty name.
    name = trim_spaces(t.substr(1, close - 1));
    return true;
}

// "key=value" gives key and value, both trimmed of blanks.
bool key_value(std::string_view line, std::string_view& key, std::string_view& value) {
    // The first "=" splits the line, so "a=b=c" has the key "a" and the value "b=c".
    const auto eq = line.find('=');
    if (eq == std::string_view::npos) return false;
    key = trim_spaces(line.substr(0, eq));
    value = trim_spaces(line.substr(eq + 1));
    return !key.empty();
}

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// Takes decimal or hexadecimal text with an optional sign. Value is set only when true is
// returned, so a caller's own default survives bad text.
bool parse_ini_integer(std::string_view text, std::int32_t& value) {
    std::string_view t = trim_spaces(text);
    bool negative = false;
    if (!t.empty() && (t[0] == '-' || t[0] == '+')) {
        negative = t[0] == '-';
        t.remove_prefix(1);
    }
    std::int64_t v = 0;
    if ((t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) ||
        (t.size() > 1 && t[0] == '$')) {
        // Hexadecimal: up to eight digits, taken as the 32 bits of the value (so $FFFFFFFF is -1,
        // as colours with a high byte are written).
        t.remove_prefix(t[0] == '$' ? 1 : 2);
        if (t.size() > 8) return false;
        for (char c : t) {
            const int d = hex_digit(c);
            if (d < 0) return false;
            v = v * 16 + d;
        }
        auto bits = static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
        // Negating as unsigned avoids overflow: "-$1" gives -1, and "-$80000000" gives INT32_MIN
        // again, which has no positive counterpart.
        value = negative ? static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(bits)) : bits;
        return true;
    }
    if (t.empty()) return false;
    for (char c : t) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
        // Stopping here keeps v from overflowing on a long run of digits. One above INT32_MAX must
        // still pass, because "-2147483648" is valid; without the minus the range check below
        // refuses it.
        if (v > 2147483648LL) return false;
    }
    if (negative) v = -v;
    if (v < INT32_MIN || v > INT32_MAX) return false;
    value = static_cast<std::int32_t>(v);
    return true;
}

IniFile::IniFile(std::string path, const FileAccess& access)
    : path_(std::move(path)), access_(access) {
    // A constructor returns no status, so the result is kept: after a failed read the object has
    // no lines, and flush refuses to write.
    read_status_ = read_file();
}

Status IniFile::read_file() {
    lines_.clear();
    saved_.clear();
    stamp_ = {};
    // A missing file counts as an empty one, so the first flush can create it.
    if (!file_exists(path_)) return Status::ok();
    FileBytes bytes;
    if (Status s = read_whole_file(path_, bytes, access_); !s) return s;
    stamp_ = bytes.stamp;
    // CR LF, LF and CR end lines; unlike the stores, a NUL is just another byte here.
    const std::string_view text = bytes.view();
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines_.emplace_back(text.substr(start, i - start));
        // Steps over the LF of a CR LF pair, which would otherwise add an empty line: "a\r\nb"
        // gives "a" and "b".
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // The last line may lack a line end; a text that ends with one adds no empty line.
    if (start < text.size()) lines_.emplace_back(text.substr(start));
    saved_ = lines_;
    return Status::ok();
}

// Finds where a key stands, or where it would go. Of duplicate keys in the section the first
// counts, but the scan goes on to the section's end to learn where its last key line is.
IniFile::Found IniFile::find(std::string_view section, std::string_view key) const {
    Found found;
    bool inside = false;
    for (std::size_t n = 0; n < lines_.size(); ++n) {
        std::string_view name, k, v;
        if (section_name(lines_[n], name)) {
            if (inside) break;  // the first section of that name is the one used
            inside = same_name(name, section);
            if (inside) found.section_line = n;
            continue;
        }
        if (!inside) continue;
        if (key_value(lines_[n], k, v)) {
            // One past the last key line so far: in "[a]", "x=1", "", "[b]" it is 2, so a new key
            // lands before the blank line.
            found.section_end = n + 1;
            if (found.key_line == npos && same_name(k, key)) found.key_line = n;
        }
    }
    if (found.section_line != npos && found.section_end == npos)
        found.section_end = found.section_line + 1;
    return found;
}

std::int32_t IniFile::read_integer(std::string_view section, std::string_view key,
                                   std::int32_t default_value) const {
    const Found f = find(section, key);
    if (f.key_line == npos) return default_value;
    std::string_view k, v;
    key_value(lines_[f.key_line], k, v);
    std::int32_t value = 0;
    return parse_ini_integer(v, value) ? value : default_value;
}

std::string IniFile::read_string(std::string_view section, std::string_view key,
                                 std::string_view default_value) const {
    const Found f = find(section, key);
    if (f.key_line == npos) return std::string(default_value);
    std::string_view k, v;
    key_value(lines_[f.key_line], k, v);
    // Only the returned copy is cut to the limit; the line in memory keeps the full value.
    return std::string(v.substr(0, kMaxIniString));
}

Status IniFile::write_integer(std::string_view section, std::string_view key, std::int32_t value) {
    return write_string(section, key, std::to_string(value));
}

Status IniFile::write_string(std::string_view section, std::string_view key,
                             std::string_view value) {
    if (Status s = set_string(section, key, value); !s) return s;
    return flush();
}

Status IniFile::set_integer(std::string_view section, std::string_view key, std::int32_t value) {
    return set_string(section, key, std::to_string(value));
}

Status IniFile::set_string(std::string_view section, std::string_view key, std::string_view value) {
    // The file has no escapes: a line break in a value would end the line and could add keys
    // of its own, so such a value is refused.
    if (value.find_first_of("\r\n") != std::string_view::npos)
        return Status::error(path_, Reason::line_break_in_value);
    remember({std::string(section), std::string(key), std::string(value)});
    return Status::ok();
}

Status IniFile::remove_key(std::string_view section, std::string_view key) {
    // No value marks a removal. The flush also writes whatever earlier set calls left waiting.
    remember({std::string(section), std::string(key), std::nullopt});
    return flush();
}

// Keeps at most one pending change per key, the latest, so a replay applies each key once.
void IniFile::remember(Pending change) {
    std::erase_if(pending_, [&](const Pending& p) {
        return same_name(p.section, change.section) && same_name(p.key, change.key);
    });
    apply(change);
    pending_.push_back(std::move(change));
}

void IniFile::apply(const Pending& change) {
    const Found f = find(change.section, change.key);
    if (!change.value) {
        if (f.key_line != npos)
            lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(f.key_line));
        return;
    }
    // The line is built afresh, so an existing key takes the caller's spelling and loses blanks
    // around "=".
    std::string line = change.key + "=" + *change.value;
    if (f.key_line != npos) {
        lines_[f.key_line] = std::move(line);
    } else if (f.section_line != npos) {
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(f.section_end), std::move(line));
    } else {
        lines_.push_back("[" + change.section + "]");
        lines_.push_back(std::move(line));
    }
}

Status IniFile::flush() {
    // Taken out first, so the pending list is empty however the flush ends: a change that fails to
    // be written is not tried again by the next one.
    std::vector<Pending> pending = std::move(pending_);
    pending_.clear();
    if (lines_ == saved_) return Status::ok();
    // Writing now would replace settings this program never saw.
    if (!read_status_) {
        // Memory goes back to the last known text, so later reads don't return values that were
        // never written.
        lines_ = saved_;
        return read_status_;
    }
    // Another program changed the file since: its text, with this program's changes made again.
    if (stamp_of(path_) != stamp_) {
        if (Status s = read_file(); !s) {
            lines_ = saved_;
            return s;
        }
        for (const Pending& p : pending)
            apply(p);
        // The other program may have made the same changes already; then nothing is left to write.
        if (lines_ == saved_) return Status::ok();
    }
    std::string text;
    // Each line ends with LF, so the first write turns CR LF and CR line ends into LF.
    for (const std::string& l : lines_)
        text.append(l).append("\n");
    if (Status s = write_file_atomically(path_, text, access_, &stamp_); !s) {
        lines_ = saved_;
        return s;
    }
    saved_ = lines_;
    return Status::ok();
}

}  // namespace pindrel
