/*
 * Converts a whole store file between code pages, in memory first and on disk last. Both page
 * arguments are resolved, the file is read, and each character is checked against the target while
 * the new text is built. A failure in these steps returns its message before the write is reached,
 * so the file keeps its content.
 */
#include "app/store_conversion.h"

#include <charconv>
#include <cstdio>
#include <optional>

#include "text/code_page.h"
#include "text/utf8_text.h"
#include "io/file_io.h"
#include "io/file_stamp.h"

namespace pindrel {
namespace {

std::string character_name(char32_t c) {
    // Room for the prefix, at most eight hex digits and the NUL. Four digits are the minimum:
    // 0x416 gives U+0416, while 0x1F600 gives U+1F600.
    char name[16];
    std::snprintf(name, sizeof(name), "U+%04X", static_cast<unsigned>(c));
    return name;
}

struct Refusal {
    std::size_t line = 0;  // from 1
    std::string what;
};

// The text in the target code page, or why it cannot be.
std::optional<Refusal> convert_text(std::string_view bytes, const CodePage& from,
                                    const CodePage& to, std::string& out) {
    const std::u16string text = from.decode(bytes);
    const std::u32string characters = from_utf16(text);
    std::size_t line = 1;
    std::size_t unit = 0;  // where the character begins in text
    char32_t before = 0;
    for (char32_t c : characters) {
        const char16_t first = text[unit];
        // A character from U+10000 up takes two UTF-16 units, so U+1F600 moves unit by 2. This has
        // to stay in step with from_utf16, or first would be taken from the wrong character.
        unit += c >= 0x10000 ? 2 : 1;
        // Lines end at CR LF, LF or CR.
        if (c == U'\r' || (c == U'\n' && before != U'\r')) ++line;
        // Kept so that the LF of a CR LF adds no second line: in "a", CR, LF, "b" the CR moves
        // line to 2 and the LF leaves it there.
        before = c;
        // A valid surrogate pair begins with a high surrogate, so a first unit in this range
        // stands alone; with UTF-8 input it is taken as the mark of an invalid byte.
        if (from.is_utf8() && first >= 0xDC80 && first <= 0xDCFF)
            return Refusal{line, "a byte that is not UTF-8"};
        if (!to.holds(c)) {
            std::string shown;
            put_utf8(shown, c);
            return Refusal{line, "\"" + shown + "\" (" + character_name(c) + "), which code page " +
                                     std::to_string(to.number()) + " has no place for"};
        }
        to.append(out, c);
    }
    return std::nullopt;
}

// The code page a command-line argument names, if it names one.
std::optional<CodePage> code_page_argument(std::string_view argument) {
    if (is_utf8_name(argument)) return CodePage::load(kUtf8CodePage);
    int number = 0;
    const auto [end, error] =
        std::from_chars(argument.data(), argument.data() + argument.size(), number);
    // The number has to fill the whole argument: "1251x" stops early and is refused, as are an
    // empty argument and a number too large for int.
    if (error != std::errc() || end != argument.data() + argument.size()) return std::nullopt;
    return CodePage::load(number);
}

}  // namespace

ConversionResult convert_store_file(const std::string& path, std::string_view from,
                                    std::string_view to, const FileAccess& access) {
    const std::optional<CodePage> source = code_page_argument(from);
    const std::optional<CodePage> target = code_page_argument(to);
    // The source page is looked at first, so when neither is known the message names that one.
    for (const auto& [argument, page] : {std::pair{from, &source}, std::pair{to, &target}})
        if (!*page)
            return {false, "Unknown code page \"" + std::string(argument) +
                               "\": use 874, 1250 to 1258, or 65001 (UTF-8)."};
    FileBytes bytes;
    if (Status s = read_text_file(path, bytes, access); !s)
        return {false, "Unable to read " + s.path() + ": " + reason_words(s)};
    // The program reads a store only up to a NUL byte and never writes over one so cut.
    if (bytes.nul_at)
        return {false, path + " is unchanged: it holds a NUL byte at offset " +
                           std::to_string(*bytes.nul_at) + "."};
    std::string converted;
    converted.reserve(bytes.size);
    if (const auto refusal = convert_text(bytes.view(), *source, *target, converted))
        return {false, path + " is unchanged: line " + std::to_string(refusal->line) + " holds " +
                           refusal->what + "."};
    // The converted text comes from the bytes read earlier, so writing it over a newer file would
    // lose the other program's changes.
    if (changed_since(path, bytes.stamp))
        return {false, path + " is unchanged: another program changed it meanwhile."};
    if (Status s = write_file_atomically(path, converted, access); !s)
        return {false, "Unable to write to " + s.path() + ": " + reason_words(s)};
    return {true, path + " is now in code page " + std::to_string(target->number()) + "."};
}

}  // namespace pindrel
