#include "edit/clipboard_snapshot.h"

#include <cstring>

namespace pindrel {
namespace {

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

void put_le(std::string& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void put_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// Characters of a UTF-8 text; a malformed sequence gives U+FFFD for its first byte.
std::u32string from_utf8(std::string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        const int extra = b < 0x80         ? 0
                          : (b >> 5) == 6  ? 1
                          : (b >> 4) == 14 ? 2
                          : (b >> 3) == 30 ? 3
                                           : -1;
        char32_t c = extra == 0   ? b
                     : extra == 1 ? (b & 0x1F)
                     : extra == 2 ? (b & 0x0F)
                                  : (b & 0x07);
        bool ok = extra >= 0 && i + static_cast<std::size_t>(extra) < text.size();
        for (int k = 1; ok && k <= extra; ++k) {
            const auto cont = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((cont & 0xC0) != 0x80) ok = false;
            c = (c << 6) | (cont & 0x3F);
        }
        if (!ok) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        out.push_back(c);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

// Characters of UTF-16 code units; an unpaired surrogate gives U+FFFD.
std::u32string from_utf16(const std::u16string& units) {
    std::u32string out;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t u = units[i];
        if (u >= 0xD800 && u < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] < 0xE000) {
            out.push_back(0x10000 + ((char32_t{u} - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        } else if (u >= 0xD800 && u < 0xE000) {
            out.push_back(U'\uFFFD');
        } else {
            out.push_back(u);
        }
    }
    return out;
}

std::string to_code_page(const std::u32string& text, const CodePage& code_page) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text)
        out.push_back(static_cast<char>(code_page.from_unicode(c)));
    return out;
}

// Reads values from the snapshot's bytes; the first failure sticks.
class Reader {
  public:
    Reader(std::string_view bytes, const CodePage& code_page)
        : bytes_(bytes), code_page_(code_page) {}

    bool failed() const { return failed_; }
    std::size_t failed_at() const { return failed_at_; }
    bool at_end() const { return at_ >= bytes_.size(); }
    std::size_t position() const { return at_; }

    std::optional<unsigned char> peek() const {
        if (at_ >= bytes_.size()) return std::nullopt;
        return static_cast<unsigned char>(bytes_[at_]);
    }
    bool expect(unsigned char tag) {
        if (peek() != tag) return fail();
        ++at_;
        return true;
    }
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
                return raw(take_le(1, start), start);
            case kLongText:
                return raw(take_le(4, start), start);
            case kUtf8Text:
                return to_code_page(from_utf8(raw(take_le(4, start), start)), code_page_);
            case kUtf16Text: {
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
        if (failed_ || size > bytes_.size() - at_) return fail(value_start), std::string();
        std::string out(bytes_.substr(at_, static_cast<std::size_t>(size)));
        at_ += static_cast<std::size_t>(size);
        return out;
    }
    bool fail() { return fail(at_); }
    bool fail(std::size_t at) {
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
    if (!ascii) {
        std::string utf8;
        for (char c : text)
            put_utf8(utf8, code_page.to_unicode(static_cast<unsigned char>(c)));
        out.push_back(static_cast<char>(kUtf8Text));
        put_le(out, utf8.size(), 4);
        out += utf8;
    } else if (text.size() <= 255) {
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
    in.expect(kListStart);
    while (!in.failed() && in.peek() != kListEnd) {
        if (in.at_end()) {
            in.fail();
            break;
        }
        ClipboardEntry e;
        e.format = in.integer();
        e.name = in.text();
        const std::int64_t size = in.integer();
        if (in.failed()) break;
        if (size < 0) {
            in.fail();
            break;
        }
        e.data = in.raw(static_cast<std::uint64_t>(size), in.position());
        if (!in.failed()) result.entries.push_back(std::move(e));
    }
    if (!in.failed()) in.expect(kListEnd);
    if (in.failed()) {
        result.entries.clear();
        result.status =
            Status::error("clipboard snapshot", "broken at byte " + std::to_string(in.failed_at()));
    }
    return result;
}

}  // namespace pindrel
