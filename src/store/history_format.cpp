/*
 * Turns change entries into framed text and back. encode_entry writes the body first, because the
 * frame line before it carries the body's length and checksum. decode_history goes the other way:
 * it reads the two opening lines, then for each entry checks frame, length and checksum before
 * decode_body parses the lines, and stops at the first entry that fails. The body has no optional
 * order: writer and reader must name the same fields in the same sequence, so a change to one
 * needs the same change in the other.
 */
#include "store/history_format.h"

#include <array>
#include <charconv>
#include <chrono>
#include <cstdio>

namespace pindrel {
namespace {

constexpr std::string_view kBreak = "\r\n";
constexpr std::string_view kStoreWord = "store ";
constexpr std::string_view kEntryWord = "entry ";
// A frame line is far shorter: "entry", up to twenty digits, eight hex digits.
constexpr std::size_t kLongestFrameLine = 64;

// Each entry is the remainder of one byte value, worked out lowest bit first with the reflected
// polynomial. For 128, seven shifts bring the bit down to 1 and the eighth step leaves 0xEDB88320
// itself.
constexpr std::array<std::uint32_t, 256> make_crc_table() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}
constexpr std::array<std::uint32_t, 256> kCrcTable = make_crc_table();

// Bytes that would break the line, and the escape itself, as %XX.
std::string escape_path(std::string_view path) {
    std::string out;
    for (const char ch : path) {
        const auto b = static_cast<unsigned char>(ch);
        // Bytes from 0x80 up pass unchanged, so UTF-8 paths stay readable. A CR becomes %0D and a
        // percent sign %25, which keeps the path on one line and the escape unambiguous.
        if (b < 0x20 || b == 0x7f || b == '%') {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", b);
            out += hex;
        } else {
            out += ch;
        }
    }
    return out;
}

std::optional<std::string> unescape_path(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        unsigned value = 0;
        // Two digits must follow the sign: in "a%2" the sign is at 1, and 1 + 2 reaches the size
        // 3, so the text is refused.
        if (i + 2 >= text.size()) return std::nullopt;
        const auto [end, ec] = std::from_chars(text.data() + i + 1, text.data() + i + 3, value, 16);
        // from_chars stops quietly at the first character that is no hex digit, so "%2x" is caught
        // only by comparing the end.
        if (ec != std::errc() || end != text.data() + i + 3) return std::nullopt;
        out += static_cast<char>(value);
        i += 2;
    }
    return out;
}

// Accepts a number only when it fills the whole text: trailing characters, leading blanks and
// values too large for Number all give nothing.
template <typename Number>
std::optional<Number> number_of(std::string_view text, int base = 10) {
    Number value{};
    if (text.empty()) return std::nullopt;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Reads an entry's body line by line; every line ends with CR LF.
class BodyReader {
  public:
    explicit BodyReader(std::string_view body) : rest_(body) {}
    std::optional<std::string_view> line() {
        const std::size_t at = rest_.find(kBreak);
        if (at == std::string_view::npos) return std::nullopt;
        const std::string_view l = rest_.substr(0, at);
        rest_.remove_prefix(at + kBreak.size());
        return l;
    }
    // The text after "word " on the next line.
    std::optional<std::string_view> field(std::string_view word) {
        // The line is used up even when its word does not match, so a caller that has to choose
        // between fields must call peek_word first.
        const auto l = line();
        if (!l || !l->starts_with(word) || l->size() <= word.size() || (*l)[word.size()] != ' ')
            return std::nullopt;
        return l->substr(word.size() + 1);
    }
    bool at_end() const { return rest_.empty(); }
    std::string_view peek_word() const { return rest_.substr(0, rest_.find(' ')); }

  private:
    std::string_view rest_;
};

void put_version(std::string& out, std::string_view word, const std::optional<RecordVersion>& v) {
    out += word;
    if (!v) {
        out += " none";
        out += kBreak;
        return;
    }
    // The reader splits at every CR LF, so the count must include those inside a line. A version
    // holding the single line "a\r\nb" is written with count 2 and comes back as two lines.
    std::size_t count = 0;
    for (const std::string& line : v->lines) {
        ++count;
        for (std::size_t at = line.find(kBreak); at != std::string::npos;
             at = line.find(kBreak, at + kBreak.size()))
            ++count;
    }
    out += ' ';
    out += std::to_string(v->line);
    out += ' ';
    out += std::to_string(count);
    out += kBreak;
    for (const std::string& line : v->lines) {
        out += line;
        out += kBreak;
    }
}

bool read_version(BodyReader& body, std::string_view word, std::optional<RecordVersion>& v) {
    const auto field = body.field(word);
    if (!field) return false;
    if (*field == "none") {
        v.reset();
        return true;
    }
    const std::size_t space = field->find(' ');
    if (space == std::string_view::npos) return false;
    const auto line = number_of<std::size_t>(field->substr(0, space));
    const auto count = number_of<std::size_t>(field->substr(space + 1));
    if (!line || !count) return false;
    RecordVersion version;
    version.line = *line;
    // Nothing is reserved from the count: one that is too large simply runs out of body lines and
    // fails. The caller's v is set only after all lines are read.
    for (std::size_t i = 0; i < *count; ++i) {
        const auto l = body.line();
        if (!l) return false;
        version.lines.emplace_back(*l);
    }
    v = std::move(version);
    return true;
}

std::optional<ChangeEntry> decode_body(std::string_view bytes) {
    BodyReader body(bytes);
    ChangeEntry entry;
    const auto id = body.field("id");
    const auto time = body.field("time");
    const auto kind = body.field("kind");
    if (!id || !time || !kind) return std::nullopt;
    const auto id_value = number_of<std::uint64_t>(*id);
    const auto time_value = history_time_of_text(*time);
    const auto kind_value = change_kind_of_word(*kind);
    if (!id_value || !time_value || !kind_value) return std::nullopt;
    entry.id = *id_value;
    entry.time = *time_value;
    entry.kind = *kind_value;
    // This line is present only for some kinds, so it is looked at before it is taken; calling
    // field("of") straight away would swallow the "records" line.
    if (body.peek_word() == "of") {
        const auto of = body.field("of");
        const auto of_value = of ? number_of<std::uint64_t>(*of) : std::nullopt;
        if (!of_value) return std::nullopt;
        entry.of = *of_value;
    }
    const auto records = body.field("records");
    const auto count = records ? number_of<std::size_t>(*records) : std::nullopt;
    if (!count) return std::nullopt;
    for (std::size_t i = 0; i < *count; ++i) {
        RecordChange change;
        if (!read_version(body, "before", change.before) ||
            !read_version(body, "after", change.after))
            return std::nullopt;
        entry.records.push_back(std::move(change));
    }
    // Bytes left over mean the counts and the content disagree, and the whole entry is refused.
    if (!body.at_end()) return std::nullopt;
    return entry;
}

}  // namespace

// Starts from all ones and inverts at the end, as the standard asks: "123456789" gives cbf43926,
// and empty input gives 0.
std::uint32_t crc32_of(std::string_view bytes) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (const char ch : bytes)
        c = kCrcTable[(c ^ static_cast<unsigned char>(ch)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::string history_time_text(std::int64_t seconds_since_1970) {
    using namespace std::chrono;
    const sys_seconds at{seconds(seconds_since_1970)};
    // floor rounds towards the past, so the time of day is not negative before 1970 either: -1
    // gives 1969-12-31T23:59:59Z.
    const sys_days day = floor<days>(at);
    const year_month_day date(day);
    const hh_mm_ss<seconds> time(at - day);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(time.hours().count()),
                  static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

std::optional<std::int64_t> history_time_of_text(std::string_view text) {
    // yyyy-mm-ddThh:mm:ssZ
    if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
        text[13] != ':' || text[16] != ':' || text[19] != 'Z')
        return std::nullopt;
    const auto y = number_of<int>(text.substr(0, 4));
    const auto mo = number_of<unsigned>(text.substr(5, 2));
    const auto d = number_of<unsigned>(text.substr(8, 2));
    const auto h = number_of<int>(text.substr(11, 2));
    const auto mi = number_of<int>(text.substr(14, 2));
    const auto s = number_of<int>(text.substr(17, 2));
    if (!y || !mo || !d || !h || !mi || !s || *h > 23 || *mi > 59 || *s > 59) return std::nullopt;
    using namespace std::chrono;
    const year_month_day date{year(*y), month(*mo), day(*d)};
    // Catches days the month does not have, such as 2023-02-29, before the date is converted to a
    // day count.
    if (!date.ok()) return std::nullopt;
    const sys_seconds at = sys_days(date) + hours(*h) + minutes(*mi) + seconds(*s);
    return at.time_since_epoch().count();
}

std::string history_file_start(std::string_view store_path) {
    std::string out(kHistoryMark);
    out += kBreak;
    out += kStoreWord;
    out += escape_path(store_path);
    out += kBreak;
    return out;
}

std::string encode_entry(const ChangeEntry& entry) {
    std::string body;
    body += "id " + std::to_string(entry.id) + std::string(kBreak);
    body += "time " + history_time_text(entry.time) + std::string(kBreak);
    body += "kind " + std::string(change_kind_word(entry.kind)) + std::string(kBreak);
    if (entry.kind == ChangeKind::undo || entry.kind == ChangeKind::redo)
        body += "of " + std::to_string(entry.of) + std::string(kBreak);
    body += "records " + std::to_string(entry.records.size()) + std::string(kBreak);
    for (const RecordChange& change : entry.records) {
        put_version(body, "before", change.before);
        put_version(body, "after", change.after);
    }
    char frame[kLongestFrameLine];
    // The size counts only the body, not this line. The checksum is padded to eight digits because
    // decode_history refuses any other length.
    std::snprintf(frame, sizeof frame, "entry %zu %08x\r\n", body.size(),
                  static_cast<unsigned>(crc32_of(body)));
    return frame + body;
}

std::optional<DecodedHistory> decode_history(std::string_view bytes) {
    DecodedHistory history;
    if (bytes.empty()) return history;
    BodyReader start(bytes);
    const auto mark = start.line();
    if (!mark || *mark != kHistoryMark) return std::nullopt;
    const auto store = start.line();
    if (!store || !store->starts_with(kStoreWord)) return std::nullopt;
    const auto path = unescape_path(store->substr(kStoreWord.size()));
    if (!path) return std::nullopt;
    history.store_path = *path;
    // Counts the store line as it stands in the file; the unescaped path may be shorter and would
    // put the first entry at the wrong place.
    std::size_t at = mark->size() + store->size() + 2 * kBreak.size();
    history.whole_end = at;
    while (at < bytes.size()) {
        // The frame: "entry <body bytes> <crc32>", then the body.
        const std::string_view rest = bytes.substr(at);
        // The search stays within the first 64 bytes, so a damaged frame line does not lead to a
        // scan of everything behind it.
        const std::size_t frame_end = rest.substr(0, kLongestFrameLine).find(kBreak);
        if (frame_end == std::string_view::npos || !rest.starts_with(kEntryWord)) break;
        const std::string_view frame =
            rest.substr(kEntryWord.size(), frame_end - kEntryWord.size());
        const std::size_t space = frame.find(' ');
        if (space == std::string_view::npos) break;
        const auto size = number_of<std::size_t>(frame.substr(0, space));
        const auto crc = number_of<std::uint32_t>(frame.substr(space + 1), 16);
        // For "100 1a2b3c4d" the space is at 3 and the text has 12 characters, leaving exactly the
        // 8 required.
        if (!size || !crc || frame.size() - space - 1 != 8) break;
        const std::size_t body_at = frame_end + kBreak.size();
        // Subtracting cannot wrap, since the frame's CR LF was found inside rest; adding a huge
        // size to body_at could.
        if (rest.size() - body_at < *size) break;
        const std::string_view body = rest.substr(body_at, *size);
        if (crc32_of(body) != *crc) break;
        std::optional<ChangeEntry> entry = decode_body(body);
        // Entries are numbered upwards: one that is not was not written by the program.
        if (!entry || (!history.entries.empty() && entry->id <= history.entries.back().id)) break;
        history.entries.push_back(std::move(*entry));
        // For the frame "entry 100 1a2b3c4d" the CR LF is at 18, the body starts at 20 and the
        // entry takes 120 bytes. This list grows together with entries, so the same index serves
        // both.
        history.entry_bytes.push_back(body_at + *size);
        at += body_at + *size;
        history.whole_end = at;
    }
    return history;
}

}  // namespace pindrel
