// UTF-8 and UTF-16 conversions: which byte sequences are characters, the bytes of malformed ones
// kept through the UTF-16 the window shows, and the replacement characters of the plain readers.
#include "text/utf8_text.h"

#include <gtest/gtest.h>

namespace pindrel {
namespace {

TEST(Utf8Sequence, TakesOnlyTheShortestFormOfAScalarValue) {
    const struct {
        std::string bytes;
        std::size_t at;
        std::size_t length;  // 0: no sequence begins there
        char32_t character;
    } cases[] = {
        {std::string(1, '\0'), 0, 1, 0},
        {"\x7F", 0, 1, 0x7F},
        {"\xC2\x80", 0, 2, 0x80},
        {"\xDF\xBF", 0, 2, 0x7FF},
        {"\xE0\xA0\x80", 0, 3, 0x800},
        {"\xED\x9F\xBF", 0, 3, 0xD7FF},  // the last before the surrogates
        {"\xEE\x80\x80", 0, 3, 0xE000},  // the first after them
        {"\xEF\xBF\xBF", 0, 3, 0xFFFF},
        {"\xF0\x90\x80\x80", 0, 4, 0x10000},
        {"\xF4\x8F\xBF\xBF", 0, 4, 0x10FFFF},
        {"ab\xC3\xA9", 2, 2, 0xE9},  // read where it stands, not from the start
        // Overlong forms.
        {"\xC0\x80", 0, 0, 0},
        {"\xC1\xBF", 0, 0, 0},
        {"\xE0\x9F\xBF", 0, 0, 0},
        {"\xF0\x8F\xBF\xBF", 0, 0, 0},
        // Surrogates, and what lies above U+10FFFF.
        {"\xED\xA0\x80", 0, 0, 0},
        {"\xED\xBF\xBF", 0, 0, 0},
        {"\xF4\x90\x80\x80", 0, 0, 0},
        {"\xF5\x80\x80\x80", 0, 0, 0},
        {"\xFF", 0, 0, 0},
        // Continuation bytes alone, and sequences cut short at the end or by another byte.
        {"\x80", 0, 0, 0},
        {"\xC3\xA9", 1, 0, 0},
        {"\xC3", 0, 0, 0},
        {"\xE4\xB8", 0, 0, 0},
        {"\xF0\x9F\x98", 0, 0, 0},
        {"\xE4Q\xAD", 0, 0, 0},
        {"\xE4\xB8Q", 0, 0, 0},
        {"\xF0\x9F\x98Q", 0, 0, 0},
        {"\xC3\xC3\xA9", 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.bytes) + " at " + std::to_string(c.at));
        ASSERT_EQ(utf8_sequence_length(c.bytes, c.at), c.length);
        if (c.length > 0) {
            EXPECT_EQ(utf8_character(c.bytes, c.at, c.length), c.character);
        }
    }
}

// Every scalar value is written in the form the reader takes, in the length utf8_length says; a
// surrogate written the same way is refused by the reader.
TEST(Utf8Sequence, EveryScalarValueIsWrittenAsTheSequenceThatReadsBackAsIt) {
    for (char32_t c = 0; c < 0x110000; ++c) {
        char bytes[4];
        const std::size_t n = encode_utf8(c, bytes);
        ASSERT_EQ(n, utf8_length(c)) << std::hex << static_cast<unsigned>(c);
        const std::string_view written(bytes, n);
        const bool surrogate = c >= 0xD800 && c < 0xE000;
        ASSERT_EQ(utf8_sequence_length(written, 0), surrogate ? 0 : n)
            << std::hex << static_cast<unsigned>(c);
        if (!surrogate) {
            ASSERT_EQ(utf8_character(written, 0, n), c);
        }
    }
    std::string out = "=";
    put_utf8(out, U'\u00E9');
    put_utf8(out, U'\U0001F600');
    put_utf8(out, U'z');
    EXPECT_EQ(out, "=\xC3\xA9\xF0\x9F\x98\x80z");
}

TEST(Utf8KeepingBytes, MalformedBytesBecomeByteMarksAndComeBackAsTheyWere) {
    const struct {
        std::string bytes;
        std::u16string text;
    } cases[] = {
        {"", u""},
        {"a\xC3\xA9\xE4\xB8\xAD", u"a\u00E9\u4E2D"},
        {"\xF0\x9F\x98\x80", u"\U0001F600"},  // a pair
        {"\xEF\xBF\xBD", u"\uFFFD"},          // a stored replacement character is a character
        {"\xC0\xAF", u"\xDCC0\xDCAF"},
        {"\xED\xA0\x80", u"\xDCED\xDCA0\xDC80"},
        {"\xF4\x90\x80\x80", u"\xDCF4\xDC90\xDC80\xDC80"},
        {"\xE4\xB8z", u"\xDCE4\xDCB8z"},
        {"\x80\xC3\xA9\xFF", u"\xDC80\u00E9\xDCFF"},
        {"\xCF\xF0", u"\xDCCF\xDCF0"},  // "Пр" in code page 1251
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.bytes));
        EXPECT_EQ(utf8_to_utf16_keeping_bytes(c.bytes), c.text);
        EXPECT_EQ(utf16_to_utf8_keeping_bytes(c.text), c.bytes);
    }
}

// Every text of two bytes, and of three after a lead byte, comes back byte for byte; and reading
// it for its characters gives U+FFFD exactly where the window shows a byte mark.
TEST(Utf8KeepingBytes, EveryShortTextComesBackAndItsMarksAreTheReplacementsOfThePlainReader) {
    const auto check = [](const std::string& bytes) {
        const std::u16string text = utf8_to_utf16_keeping_bytes(bytes);
        ASSERT_EQ(utf16_to_utf8_keeping_bytes(text), bytes) << ::testing::PrintToString(bytes);
        ASSERT_EQ(from_utf16(text), from_utf8(bytes)) << ::testing::PrintToString(bytes);
    };
    std::string bytes(2, '\0');
    for (int a = 0; a < 256; ++a)
        for (int b = 0; b < 256; ++b) {
            bytes[0] = static_cast<char>(a);
            bytes[1] = static_cast<char>(b);
            check(bytes);
        }
    bytes.resize(4);
    bytes[3] = 'z';
    for (int a = 0xE0; a < 256; ++a)
        for (int b = 0x70; b < 0xD0; ++b)
            for (int c = 0x70; c < 0xD0; ++c) {
                bytes[0] = static_cast<char>(a);
                bytes[1] = static_cast<char>(b);
                bytes[2] = static_cast<char>(c);
                check(bytes);
            }
}

TEST(Utf8KeepingBytes, OnlyMarksOfBytesAbove7FGiveBytesAndOtherLoneSurrogatesAQuestionMark) {
    const struct {
        std::u16string text;
        std::string bytes;
    } cases[] = {
        {u"\xDC80\xDCFF", "\x80\xFF"},
        {u"\xDC41", "?"},  // no byte below 0x80 is ever kept so
        {u"\xDC7F", "?"},
        {u"\xDD00", "?"},
        {u"a\xD800", "a?"},       // a high surrogate at the end
        {u"\xD800z", "?z"},       // followed by no low one
        {u"\xDC00\xD800", "??"},  // a pair the wrong way round
        {u"\xD83D\xDE00", "\xF0\x9F\x98\x80"},
        {u"\xDBFF\xDFFF", "\xF4\x8F\xBF\xBF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.bytes));
        EXPECT_EQ(utf16_to_utf8_keeping_bytes(c.text), c.bytes);
    }
}

TEST(PlainReaders, GiveOneReplacementCharacterForEachByteOrUnitThatIsNoCharacter) {
    EXPECT_EQ(from_utf8("a\xC3\xA9\xF0\x9F\x98\x80"), U"a\u00E9\U0001F600");
    EXPECT_EQ(from_utf8("\xE4\xB8z"), U"\uFFFD\uFFFDz");
    EXPECT_EQ(from_utf8("\xC0\xAF\xED\xA0\x80"), std::u32string(5, U'\uFFFD'));
    EXPECT_EQ(from_utf8(""), U"");

    EXPECT_EQ(from_utf16(u"a\U0001F600\uFFFD"), U"a\U0001F600\uFFFD");
    const std::u16string unpaired[] = {u"\xD800", u"\xDC00", u"\xDC00\xD800", u"\xD800\xD800"};
    for (const std::u16string& units : unpaired)
        EXPECT_EQ(from_utf16(units), std::u32string(units.size(), U'\uFFFD'))
            << ::testing::PrintToString(units);
    EXPECT_EQ(from_utf16(u"\xD800\xD83D\xDE00"), U"\uFFFD\U0001F600");
}

}  // namespace
}  // namespace pindrel
