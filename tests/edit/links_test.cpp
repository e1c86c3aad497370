/*
 * Checks how a click on a line of text finds a word and whether that word opens as a link. A click
 * goes through three steps: clicked_word cuts the word at the column, trimmed_word strips its
 * ends, and link_address turns it into an address or nothing. A table of named cases drives that
 * path, and a separate test checks link_spans, which marks the links of a whole line.
 */
#include "edit/links.h"

#include <gtest/gtest.h>

namespace pindrel {
namespace {

// One row of the table. The name becomes part of the test's name, so it must be unique and made of
// letters and digits. The column is an index into the line and may equal its length, for a click
// past the end.
struct ClickCase {
    const char* name;
    std::u16string line;
    std::size_t column;
    std::u16string word;     // the clicked word
    std::u16string address;  // what the click opens, empty for nothing
};

class Click : public ::testing::TestWithParam<ClickCase> {};

TEST_P(Click, FindsTheWordAndOpensOnlyLinks) {
    const ClickCase& c = GetParam();
    const std::u16string_view word = clicked_word(c.line, c.column);
    // The word is compared before trimming, so a tab at its start is still expected here.
    EXPECT_EQ(std::u16string(word), c.word);
    const auto address = link_address(trimmed_word(word));
    EXPECT_EQ(address.value_or(u""), c.address);
}

// The address fills columns 4 to 27, with blanks at 3 and 28; the line is 32 long.
const std::u16string kSee = u"see http://example.org/a?b=1 now";

INSTANTIATE_TEST_SUITE_P(
    Links, Click,
    ::testing::Values(
        ClickCase{"AddressFirstCharacter", kSee, 4, u"http://example.org/a?b=1",
                  u"http://example.org/a?b=1"},
        ClickCase{"AddressLastCharacter", kSee, 27, u"http://example.org/a?b=1",
                  u"http://example.org/a?b=1"},
        ClickCase{"WordBefore", kSee, 1, u"see", u""},
        ClickCase{"WordAfter", kSee, 30, u"now", u""}, ClickCase{"BlankBetween", kSee, 3, u"", u""},
        ClickCase{"RightOfTheEnd", kSee, kSee.size(), u"", u""},
        ClickCase{"EmptyLine", u"", 0, u"", u""},
        ClickCase{"OnlyBlanksAndTabs", u" \t  ", 1, u"", u""},
        ClickCase{"TwoAddressesJoinedByAComma", u"x http://a.example,https://b.example y", 25,
                  u"http://a.example,https://b.example", u"http://a.example,https://b.example"},
        ClickCase{"AtTheStartOfALine", u"www.example.org is it", 0, u"www.example.org",
                  u"http://www.example.org"},
        ClickCase{"AtTheEndOfALine", u"get ftp://files.example/x", 24, u"ftp://files.example/x",
                  u"ftp://files.example/x"},
        ClickCase{"Https", u"https://example.org", 3, u"https://example.org",
                  u"https://example.org"},
        ClickCase{"CapitalPrefix", u"HTTP://EXAMPLE.ORG", 2, u"HTTP://EXAMPLE.ORG", u""},
        ClickCase{"CapitalW", u"Www.example.org", 2, u"Www.example.org", u""},
        ClickCase{"NetworkPath", u"\\\\server\\share\\dir", 5, u"\\\\server\\share\\dir",
                  u"smb://server/share/dir"},
        ClickCase{"DriveLetterPath", u"C:\\notes\\a.txt", 4, u"C:\\notes\\a.txt", u""},
        ClickCase{"MailAddress", u"me@example.org", 4, u"me@example.org", u""},
        ClickCase{"TabIsPartOfTheWordAndTrimmed", u"a\thttp://example.org", 5,
                  u"a\thttp://example.org", u""},
        ClickCase{"TabBeforeAfterABlank", u"a \thttp://example.org", 5, u"\thttp://example.org",
                  u"http://example.org"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Links, SpansMarkEveryLinkOfALineAndNothingElse) {
    // Spans are start and length. The second starts at 19, past the tab at 18, and its 17
    // characters are the 16 of the address plus the comma.
    EXPECT_EQ(link_spans(u"www.a.example and \thttp://b.example, see ftp:x"),
              (std::vector<LinkSpan>{{0, 13}, {19, 17}, {41, 5}}));
    EXPECT_TRUE(link_spans(u"no links, Www.x HTTP://y").empty());
    EXPECT_TRUE(link_spans(u"").empty());
}

}  // namespace
}  // namespace pindrel
