#include "search/text_finder.h"

#include <gtest/gtest.h>

#include <random>

namespace pindrel {
namespace {

// The plain definition: the lower-cased text holds the lower-cased word.
bool reference_find(std::string_view text, std::string_view word, const TextFolding& lower) {
    return lower.fold(text).find(lower.fold(word)) != std::string::npos;
}

TEST(CaseInsensitiveFinder, AgreesWithThePlainDefinitionOnRandomText) {
    LowerTable table = ascii_lower_table();
    // Three bytes lower-case to 0xE0 here, which takes the finder off its fast path.
    table[0xC0] = 0xE0;
    table[0xD0] = 0xE0;
    const TextFolding lower(table);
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

// In UTF-8 the pieces include forms of other lengths than their folded letters (the long s, the
// Kelvin sign, capital sharp s, "\u023A" that folds to three bytes), letters with three forms
// (theta), and bytes that are not UTF-8, one of them a cut-short character.
TEST(CaseInsensitiveFinder, AgreesWithTheFoldedTextsInUtf8) {
    const TextFolding utf8 = TextFolding::utf8();
    const std::vector<std::string> pieces = {
        "a",      "A",      "s",      "S",      "\u017F", "k",      "K",      "\u212A",
        "\u00E9", "\u00C9", "\u00DF", "\u1E9E", "\u0434", "\u0414", "\u03C3", "\u03A3",
        "\u03C2", "\u03B8", "\u0398", "\u03D1", "\u2C65", "\u023A", "\u4E2D", " ",
        "\xC3",   "\x80",   "\u01C5", "\u01C6", "\u01C4"};
    std::mt19937 rng(11);
    const auto random_text = [&](std::size_t most, bool whole_characters) {
        std::string text;
        for (std::size_t n = rng() % most; n > 0; --n) {
            const std::string& piece = pieces[rng() % pieces.size()];
            if (whole_characters && (piece == "\xC3" || piece == "\x80")) continue;
            text += piece;
        }
        return text;
    };
    for (int round = 0; round < 20000; ++round) {
        const std::string text = random_text(round % 2 ? 12 : 120, false);
        // Words of whole characters mostly; a word can also hold a byte that is not UTF-8,
        // pasted from a text that holds one.
        std::string word = random_text(6, round % 5 != 0);
        if (word.empty()) word = "s";
        const CaseInsensitiveFinder finder(word, utf8);
        ASSERT_EQ(finder.found_in(text), reference_find(text, word, utf8))
            << "text '" << text << "' word '" << word << "'";
    }
}

TEST(CaseInsensitiveFinder, FindsEveryScriptsCaseFormsInUtf8) {
    const TextFolding utf8 = TextFolding::utf8();
    struct Case {
        std::string word, text;
        bool found;
    };
    const std::vector<Case> cases = {
        {"\u041F\u0420\u0418\u0412\u0415\u0422",
         "\u0441\u043A\u0430\u0437\u0430\u043B \u043F\u0440\u0438\u0432\u0435\u0442!",
         true},  // ПРИВЕТ
        {"\u03A3\u039F\u03A6\u039F\u03A3", "\u03C3\u03BF\u03C6\u03BF\u03C2",
         true},  // ΣΟΦΟΣ, final sigma
        {"\u00E9t\u00E9", "L'\u00C9T\u00C9 est l\u00E0", true},
        {"stra\u00DFe", "STRA\u1E9EE", true},
        {"kelvin", "300 \u212Aelvin", true},
        {"mass", "MA\u017F\u017F", true},
        {"\u0531\u0532\u0533", "\u0561\u0562\u0563", true},  // Armenian
        {"\u4E2D\u6587", "\u5B66\u4E2D\u6587", true},
        {"\u00E9t\u00E9", "ete", false},  // letters with diacritics stay other letters
        {"ss", "\u00DF", false},          // simple folding: one character to one
    };
    for (const Case& c : cases) {
        // Alone, and far into a long line, where the sixteen-byte blocks search.
        const std::string far = std::string(70, 'x') + c.text + std::string(40, 'y');
        for (const std::string& text : {c.text, far})
            EXPECT_EQ(CaseInsensitiveFinder(c.word, utf8).found_in(text), c.found)
                << c.word << " in " << text;
    }
}

TEST(CaseInsensitiveFinder, FindsAtTheEdgesOfLongLines) {
    const TextFolding lower;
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
