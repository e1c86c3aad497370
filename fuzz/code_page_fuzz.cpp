// The code pages, UTF-8 among them: every text of bytes comes back from the text shown, a
// character the code page lacks becomes "?", and lower-casing keeps a byte within what the code
// page defines (in UTF-8, it changes no byte of a longer character).
#include <cstdio>
#include <cstdlib>
#include <map>

#include "text/code_page.h"
#include "text/utf8_text.h"
#include "fuzz_input.h"

namespace {

using namespace pindrel;

using fuzz::check;

const CodePage& code_page(std::uint8_t choice) {
    static const int numbers[] = {874,  1250, 1251, 1252, 1253,  1254,
                                  1255, 1256, 1257, 1258, 65001, 0};
    static std::map<int, CodePage> loaded;
    const int number = numbers[choice % std::size(numbers)];
    auto it = loaded.find(number);
    if (it == loaded.end()) {
        const auto cp = CodePage::load(number);
        it = loaded.emplace(number, cp ? *cp : CodePage::latin1()).first;
    }
    return it->second;
}

bool is_kept_byte_mark(char16_t u) {
    return u >= 0xDC80 && u <= 0xDCFF;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput in(data, size);
    const CodePage& cp = code_page(in.byte());
    const std::string_view bytes = in.rest();
    check(cp.encode(cp.decode(bytes)) == bytes, "text round trip");
    // Folding is stable, and folds character by character: the count of characters stays.
    const std::string folded = cp.folding().fold(bytes);
    check(cp.folding().fold(folded) == folded, "folding is stable");
    check(cp.folding().characters(folded) == cp.folding().characters(bytes), "characters folded");
    for (char b : bytes) {
        const auto byte = static_cast<unsigned char>(b);
        const unsigned char low = cp.folding().table()[byte];
        if (cp.is_utf8()) {
            check(byte < 0x80 || low == byte, "UTF-8 lower-casing changes no byte from 0x80");
            continue;
        }
        check(cp.from_unicode(cp.to_unicode(byte)) == byte, "byte round trip");
        check(cp.from_unicode(cp.to_unicode(low)) == low, "lower-cased byte round trip");
    }
    // The same bytes read as characters (four at a time): a character the code page has comes
    // back as itself, any other as "?".
    for (std::size_t at = 0; at + 4 <= bytes.size(); at += 4) {
        char32_t c = 0;
        for (int n = 0; n < 4; ++n)
            c = (c << 8) | static_cast<unsigned char>(bytes[at + n]);
        std::string stored;
        cp.append(stored, c);
        if (!cp.holds(c))
            check(stored == "?", "a character the code page lacks is \"?\"");
        else if (cp.is_utf8())
            check(from_utf8(stored) == std::u32string(1, c), "character to UTF-8");
        else
            check(stored.size() == 1 && cp.to_unicode(static_cast<unsigned char>(stored[0])) == c,
                  "character to byte");
    }
    // The bytes read as UTF-16 text, as the editor may hold it: it comes back as it was, but for
    // what the code page cannot hold. Kept bytes side by side are the exception: they may make
    // up a character once they are bytes again (the user joined them), so for them only the
    // bytes are checked to stay.
    if (cp.is_utf8()) {
        std::u16string text;
        for (std::size_t at = 0; at + 2 <= bytes.size(); at += 2)
            text.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[at]) << 8 |
                                                 static_cast<unsigned char>(bytes[at + 1])));
        const std::string stored = cp.encode(text);
        check(cp.encode(cp.decode(stored)) == stored, "stored UTF-16 text round trip");
        for (std::size_t i = 0; i + 1 < text.size(); ++i)
            if (is_kept_byte_mark(text[i]) && is_kept_byte_mark(text[i + 1])) return 0;
        const std::u16string back = cp.decode(stored);
        std::u16string expected;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char16_t u = text[i];
            const bool pair = u >= 0xD800 && u < 0xDC00 && i + 1 < text.size() &&
                              text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000;
            if (pair) {
                expected += text.substr(i, 2);
                ++i;
            } else if (u >= 0xD800 && u < 0xE000 && !is_kept_byte_mark(u)) {
                expected.push_back(u'?');
            } else {
                expected.push_back(u);
            }
        }
        check(back == expected, "UTF-16 text round trip");
    }
    return 0;
}
