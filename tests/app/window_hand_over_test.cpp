// What a later start says to the running window: every request comes out of its line as it went
// in, a line that is no request is refused, and one beyond the bound is not made.
#include "app/window_hand_over.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace pindrel {
namespace {

TEST(WindowHandOver, EveryRequestComesOutOfItsLineAsItWentIn) {
    std::string every_byte;
    for (int b = 0; b < 256; ++b)
        every_byte += static_cast<char>(b);
    const std::vector<std::vector<std::string>> requests = {
        {},
        {"--red-tasks"},
        {"--search", ""},
        {"--search", "a"},
        {"--search", "ab"},
        {"--search", "abc"},
        {"--search", "abcd"},
        {"--show-record", "t:pay the rent, «now»"},
        {"--search", " two  blanks "},
        {"--search", "line\nbreak"},
        {"--search", every_byte},
        {"", "", ""},
    };
    for (const auto& request : requests) {
        SCOPED_TRACE(request.empty() ? "(none)" : request.back());
        const std::optional<std::string> line = hand_over_line(request);
        ASSERT_TRUE(line);
        EXPECT_EQ(line->back(), '\n');
        EXPECT_EQ(line->find('\n'), line->size() - 1);
        EXPECT_EQ(request_of_line(*line), request);
    }
    EXPECT_EQ(hand_over_line({}), "activate\n");
    EXPECT_EQ(hand_over_line({"--search", "rent"}), "open LS1zZWFyY2g= cmVudA==\n");
}

TEST(WindowHandOver, ALineThatIsNoRequestIsRefused) {
    for (const char* line : {"", "activate", "activate \n", "open\n", "open cmVudA==",
                             "open cmVud\n", "open cm=udA==\n", "open cmVudA==\r\n",
                             "open c*VudA==\n", "open cmVu=A==\n", "hello\n"}) {
        EXPECT_EQ(request_of_line(line), std::nullopt) << line;
    }
}

TEST(WindowHandOver, ARequestBeyondTheBoundIsNotMade) {
    // Base64 makes four of three: the largest argument that fits, and one byte more.
    const std::size_t fits = (kLongestHandOver - 5 - 1) / 4 * 3;
    EXPECT_TRUE(hand_over_line({std::string(fits, 'x')}));
    EXPECT_EQ(hand_over_line({std::string(fits + 3, 'x')}), std::nullopt);
    EXPECT_EQ(request_of_line(std::string(kLongestHandOver, 'A') + "\n"), std::nullopt);
}

TEST(WindowHandOver, NoWindowListeningIsNoAnswer) {
    test::TempDir dir;
    EXPECT_FALSE(say_to_window(dir.file("none.socket"), "activate\n",
                               std::chrono::milliseconds(200)));
    test::write_bytes(dir.file("file.socket"), "");
    EXPECT_FALSE(say_to_window(dir.file("file.socket"), "activate\n",
                               std::chrono::milliseconds(200)));
    EXPECT_FALSE(say_to_window(std::string(200, 'x'), "activate\n",
                               std::chrono::milliseconds(200)));
}

}  // namespace
}  // namespace pindrel
