/*
 * Writes clipboard entries as one string of tagged values and parses such a string back. An entry
 * is its format, its name, its data size and then the data itself, which has no tag, so the size
 * must come first. Numbers are stored lowest byte first. Reading goes through Reader, whose first
 * failure makes later reads return empty values, so the parsing loop can read several fields
 * before it checks once.
 */
#include "edit/clipboard_snapshot.h"

#include <cstring>

#include "text/utf8_text.h"

namespace pindrel {
namespace {

// The byte in front of a value, telling its kind and the width of the number or length that
// follows.
enum Tag : unsigned char {
    kListEnd = 0x00,
    kListStart = 0x01,
    kInt8 = 0x02,
    kInt16 = 0x03,
    kInt32 = 0x04,
    kShortText = 0x06,
    kLongText = 0x0C,
    kUtf16Text = 0x12,
    kInt64 = 0x13,
    kUtf8Text = 0x14,
};

// Stores the lowest `bytes` bytes, low one first: 300 in two bytes is 2C 01. The caller must
// choose a width that holds the value.
void put_le(std::string& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

std::string to_code_page(const std::u32string& text, const CodePage& code_page) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text)
        code_page.append(out, c);
    return out;
}

// Reads values from the snapshot's bytes; the first failure sticks.
class Reader {
  public:
    // Keeps a view and a reference, not copies: the bytes and the code page must outlive the
    // reader.
    Reader(std::string_view bytes, const CodePage& code_page)
        : bytes_(bytes), code_page_(code_page) {}

    bool failed() const { return failed_; }
    std::size_t failed_at() const { return failed_at_; }
    bool at_end() const { return at_ >= bytes_.size(); }
    std::size_t position() const { return at_; }

    // Looks without moving. At the end it gives nothing, which compares unequal to every tag, so
    // expect() fails there as well.
    std::optional<unsigned char> peek() const {
        if (at_ >= bytes_.size()) return std::nullopt;
        return static_cast<unsigned char>(bytes_[at_]);
    }
    bool expect(unsigned char tag) {
        if (peek() != tag) return fail();
        ++at_;
        return true;
    }
    // A failure is reported at the tag, not at the missing byte. The narrow signed casts restore
    // the sign: a single byte FF reads as -1. The 0 returned on failure looks like a real value,
    // so callers must ask failed().
    std::int64_t integer() {
        const std::size_t start = at_;
        const auto tag = take_byte();
        if (!tag) return fail(start), 0;
        switch (*tag) {
            case kInt8:
                return static_cast<std::int8_t>(take_le(1, start));
            case kInt16:
                return static_cast<std::int16_t>(take_le(2, start));
            case kInt32:
                return static_cast<std::int32_t>(take_le(4, start));
            default:
                return fail(start), 0;
        }
    }
    std::string text() {
        const std::size_t start = at_;
        const auto tag = take_byte();
        if (!tag) return fail(start), std::string();
        switch (*tag) {
            case kShortText:
                // The length is read before raw() runs. If that read fails, raw() sees the failure
                // and returns empty text.
                return raw(take_le(1, start), start);
            case kLongText:
                return raw(take_le(4, start), start);
            case kUtf8Text:
                return to_code_page(from_utf8(raw(take_le(4, start), start)), code_page_);
            case kUtf16Text: {
                // This length counts 16-bit units, so twice as many bytes follow. Four bytes of
                // count doubled still fit in 64 bits.
                const std::uint64_t count = take_le(4, start);
                const std::string bytes = raw(count * 2, start);
                std::u16string units(bytes.size() / 2, u'\0');
                for (std::size_t i = 0; i < units.size(); ++i)
                    units[i] =
                        static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                              (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
                return to_code_page(from_utf16(units), code_page_);
            }
            default:
                return fail(start), std::string();
        }
    }
    std::string raw(std::uint64_t size, std::size_t value_start) {
        // Compared with what remains rather than added to at_, so a huge size cannot wrap around.
        // at_ does not pass the end, which keeps the subtraction from going below zero.
        if (failed_ || size > bytes_.size() - at_) return fail(value_start), std::string();
        std::string out(bytes_.substr(at_, static_cast<std::size_t>(size)));
        at_ += static_cast<std::size_t>(size);
        return out;
    }
    bool fail() { return fail(at_); }
    bool fail(std::size_t at) {
        // Later failures are consequences of the first, so only the first offset is kept. The
        // false result lets callers fail and return in one statement.
        if (!failed_) {
            failed_ = true;
            failed_at_ = at;
        }
        return false;
    }

  private:
    std::optional<unsigned char> take_byte() {
        if (failed_ || at_ >= bytes_.size()) return std::nullopt;
        return static_cast<unsigned char>(bytes_[at_++]);
    }
    std::uint64_t take_le(int bytes, std::size_t value_start) {
        if (failed_ || bytes_.size() - at_ < static_cast<std::size_t>(bytes))
            return fail(value_start), 0;
        std::uint64_t value = 0;
        for (int i = 0; i < bytes; ++i)
            value |= std::uint64_t{static_cast<unsigned char>(bytes_[at_++])} << (8 * i);
        return value;
    }

    std::string_view bytes_;
    const CodePage& code_page_;
    std::size_t at_ = 0;
    bool failed_ = false;
    std::size_t failed_at_ = 0;
};

}  // namespace

// Picks the narrowest signed form that holds the value: 127 takes one byte, but 200 takes two and
// is written as 03 C8 00.
void write_snapshot_integer(std::string& out, std::int64_t value) {
    if (value >= -128 && value <= 127) {
        out.push_back(static_cast<char>(kInt8));
        put_le(out, static_cast<std::uint64_t>(value), 1);
    } else if (value >= -32768 && value <= 32767) {
        out.push_back(static_cast<char>(kInt16));
        put_le(out, static_cast<std::uint64_t>(value), 2);
    } else if (value >= INT32_MIN && value <= INT32_MAX) {
        out.push_back(static_cast<char>(kInt32));
        put_le(out, static_cast<std::uint64_t>(value), 4);
    } else {
        out.push_back(static_cast<char>(kInt64));
        put_le(out, static_cast<std::uint64_t>(value), 8);
    }
}

void write_snapshot_text(std::string& out, std::string_view text, const CodePage& code_page) {
    bool ascii = true;
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) ascii = false;
    // A single byte of 0x80 or above sends the whole text through UTF-8, so its meaning does not
    // depend on the code page of the reader. ASCII text is stored as it stands.
    if (!ascii) {
        std::string utf8;
        for (char32_t c : from_utf16(code_page.decode(text)))
            put_utf8(utf8, c);
        out.push_back(static_cast<char>(kUtf8Text));
        // The length counts UTF-8 bytes, which can be more than the bytes of the original text.
        put_le(out, utf8.size(), 4);
        out += utf8;
    } else if (text.size() <= 255) {
        // 255 is the most a one-byte length can say; longer text needs the four-byte form.
        out.push_back(static_cast<char>(kShortText));
        put_le(out, text.size(), 1);
        out += text;
    } else {
        out.push_back(static_cast<char>(kLongText));
        put_le(out, text.size(), 4);
        out += text;
    }
}

std::string write_clipboard_snapshot(const std::vector<ClipboardEntry>& entries,
                                     const CodePage& code_page) {
    std::string out(1, static_cast<char>(kListStart));
    for (const ClipboardEntry& e : entries) {
        if (e.data.empty()) continue;
        write_snapshot_integer(out, e.format);
        write_snapshot_text(out, e.name, code_page);
        write_snapshot_integer(out, static_cast<std::int64_t>(e.data.size()));
        out += e.data;
    }
    out.push_back(static_cast<char>(kListEnd));
    return out;
}

SnapshotRead read_clipboard_snapshot(std::string_view bytes, const CodePage& code_page) {
    SnapshotRead result;
    Reader in(bytes, code_page);
    // When this fails, the loop and the closing check are both skipped and the error is set at the
    // end.
    in.expect(kListStart);
    // An entry starts with an integer tag, none of which equals kListEnd, so one byte tells
    // another entry from the end. Running out of bytes also enters the loop, where it is turned
    // into a failure.
    while (!in.failed() && in.peek() != kListEnd) {
        if (in.at_end()) {
            in.fail();
            break;
        }
        ClipboardEntry e;
        e.format = in.integer();
        e.name = in.text();
        const std::int64_t size = in.integer();
        // Must come before size is used, because a failed read gives 0.
        if (in.failed()) break;
        if (size < 0) {
            in.fail();
            break;
        }
        // The data has no tag, so a failure is placed at its first byte.
        e.data = in.raw(static_cast<std::uint64_t>(size), in.position());
        if (!in.failed()) result.entries.push_back(std::move(e));
    }
    // Bytes after the end mark are not looked at.
    if (!in.failed()) in.expect(kListEnd);
    if (in.failed()) {
        // All or nothing: entries read before the failure are dropped too.
        result.entries.clear();
        result.status =
            Status::error({}, Reason::broken_snapshot).at_offset(in.failed_at());
    }
    return result;
}

}  // namespace pindrel
