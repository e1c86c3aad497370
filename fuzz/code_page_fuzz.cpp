// The code pages: every byte comes back from its character, a character the code page lacks
// becomes "?", and lower-casing keeps a byte within what the code page defines.
#include <cstdio>
#include <cstdlib>
#include <map>

#include "app/code_page.h"
#include "fuzz_input.h"

namespace {

using namespace pindrel;

using fuzz::check;

const CodePage& code_page(std::uint8_t choice) {
    static const int numbers[] = {874, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258, 0};
    static std::map<int, CodePage> loaded;
    const int number = numbers[choice % std::size(numbers)];
    auto it = loaded.find(number);
    if (it == loaded.end()) {
        const auto cp = CodePage::load(number);
        it = loaded.emplace(number, cp ? *cp : CodePage::latin1()).first;
    }
    return it->second;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput in(data, size);
    const CodePage& cp = code_page(in.byte());
    const std::string_view bytes = in.rest();
    for (char b : bytes) {
        const auto byte = static_cast<unsigned char>(b);
        check(cp.from_unicode(cp.to_unicode(byte)) == byte, "byte round trip");
        const unsigned char low = cp.lower()[byte];
        check(cp.from_unicode(cp.to_unicode(low)) == low, "lower-cased byte round trip");
    }
    // The same bytes read as characters (four at a time): a character the code page has comes
    // back as itself, any other as "?".
    for (std::size_t at = 0; at + 4 <= bytes.size(); at += 4) {
        char32_t c = 0;
        for (int n = 0; n < 4; ++n)
            c = (c << 8) | static_cast<unsigned char>(bytes[at + n]);
        const unsigned char byte = cp.from_unicode(c);
        check(cp.to_unicode(byte) == c || byte == '?', "character to byte");
    }
    return 0;
}
