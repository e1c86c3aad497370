/*
 * Turns a record's mode and keyword bytes into a printable ASCII id and back. result_id() writes a
 * store letter and the escaped bytes; result_target() reads both, and takes a text that is not
 * exactly so spelled as typed UTF-8. keys_in_store() then gives store bytes for either kind,
 * converting only the typed one. Writing and reading share one rule for which bytes stand as
 * themselves, so they must change together.
 */
#include "workspace/result_id.h"

namespace pindrel {
namespace {

// Capitals, because hex_value() accepts no others.
constexpr char kHexDigits[] = "0123456789ABCDEF";

// Bytes the desktop takes as themselves and that read well in an id.
bool stands_as_itself(unsigned char b) {
    return b >= 0x20 && b < 0x7F && b != '%';
}

std::string escaped(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (stands_as_itself(b)) {
            out += c;
        } else {
            out += '%';
            out += kHexDigits[b >> 4];
            out += kHexDigits[b & 0xF];
        }
    }
    return out;
}

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;  // small letters are not how an id is spelled
}

// The bytes an escaped text stands for; nothing when it is not spelled as escaped() spells.
std::optional<std::string> unescaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b != '%') {
            if (!stands_as_itself(b)) return std::nullopt;
            out += text[i];
            continue;
        }
        // "%" and two digits must remain.
        if (text.size() - i < 3) return std::nullopt;
        const int high = hex_value(text[i + 1]), low = hex_value(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        const auto byte = static_cast<unsigned char>(high * 16 + low);
        // "%41" is refused because "A" stands as itself, while "%E9" gives 14 * 16 + 9 = 233 and
        // is taken.
        if (stands_as_itself(byte)) return std::nullopt;  // one byte, one spelling
        out += static_cast<char>(byte);
        // The loop's own step passes the third character.
        i += 2;
    }
    return out;
}

}  // namespace

std::string result_id(Mode mode, std::string_view key_bytes) {
    return (mode == Mode::tasks ? "t:" : "n:") + escaped(key_bytes);
}

std::optional<ResultTarget> result_target(std::string_view id) {
    // A store letter, a colon and at least one character of keywords.
    if (id.size() < 3 || id[1] != ':' || (id[0] != 'n' && id[0] != 't')) return std::nullopt;
    ResultTarget target;
    target.mode = id[0] == 't' ? Mode::tasks : Mode::notes;
    const std::string_view spelled = id.substr(2);
    if (std::optional<std::string> bytes = unescaped(spelled)) {
        target.keys = std::move(*bytes);
    } else {
        // "n:50%" comes here, its "%" having no digits after it, and the text is kept as typed.
        target.keys = std::string(spelled);
        target.typed = true;
    }
    return target;
}

std::string keys_in_store(const ResultTarget& target, const CodePage& page) {
    // Bytes from an id are already the store's own, and converting them again could change them.
    return target.typed ? store_bytes_of_utf8(page, target.keys) : target.keys;
}

}  // namespace pindrel
