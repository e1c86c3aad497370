#include "search/text_finder.h"

#include <gtest/gtest.h>

#include <random>

namespace pindrel {
namespace {

// The plain definition: the lower-cased text holds the lower-cased word.
bool reference_find(std::string_view text, std::string_view word, const LowerTable& lower) {
    return lowered(text, lower).find(lowered(word, lower)) != std::string::npos;
}

TEST(CaseInsensitiveFinder, AgreesWithThePlainDefinitionOnRandomText) {
    LowerTable lower = ascii_lower_table();
    // Three bytes lower-case to 0xE0 here, which takes the finder off its fast path.
    lower[0xC0] = 0xE0;
    lower[0xD0] = 0xE0;
    std::mt19937 rng(7);
    const std::string alphabet = "abcABC\xC0\xD0\xE0 ";
    for (int round = 0; round < 20000; ++round) {
        std::string text(rng() % 200, ' ');
        for (char& c : text)
            c = alphabet[rng() % alphabet.size()];
        std::string word(1 + rng() % 8, ' ');
        for (char& c : word)
            c = alphabet[rng() % alphabet.size()];
        const CaseInsensitiveFinder finder(word, lower);
        ASSERT_EQ(finder.found_in(text), reference_find(text, word, lower))
            << "text '" << text << "' word '" << word << "'";
    }
}

TEST(CaseInsensitiveFinder, FindsAtTheEdgesOfLongLines) {
    const LowerTable lower = ascii_lower_table();
    const CaseInsensitiveFinder finder("needle", lower);
    for (std::size_t at : {0u, 1u, 15u, 16u, 17u, 31u, 94u}) {
        std::string text(100, 'x');
        text.replace(at, 6, "NeEdLe");
        EXPECT_TRUE(finder.found_in(text)) << at;
        EXPECT_FALSE(finder.found_in(std::string_view(text).substr(0, at + 5))) << at;
    }
}

}  // namespace
}  // namespace pindrel
