#include "store/plus_names.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "store/header_line.h"
#include "support/store_builder.h"

namespace pindrel {
namespace {

using test::note_header;
using test::task_header;

// What the index reads of a line: its keyword text and its options text.
EntryParts read_by_index(std::string_view line) {
    return split_entry_text(*header_entry_text(line));
}

std::string without_signs(std::string text) {
    std::erase(text, '+');
    return text;
}

// The properties every name has, whatever the header: the index reads the name given for it,
// every name differs from the header's own keyword text and from every other where the index
// looks, the line keeps each of its bytes (the signs put in among them), and what the index
// reads of a task's options stays as it was.
void expect_names_sound(const std::string& header, bool tasks, bool utf8 = false) {
    const PlusNames names(header, tasks, utf8);
    const EntryParts before = read_by_index(header);
    std::set<std::string> seen{std::string(before.keyword_text)};
    std::size_t given = 0;
    for (std::size_t count = 1; count <= names.last_count() + 2; ++count) {
        const std::optional<std::string> name = names.keyword_text(count);
        if (!name) continue;
        ASSERT_LE(count, names.last_count());
        ++given;
        const std::string line = names.line(count);
        const EntryParts after = read_by_index(line);
        ASSERT_EQ(after.keyword_text, *name) << count;
        ASSERT_TRUE(seen.insert(*name).second) << "twice: " << count;
        ASSERT_EQ(line.size(), header.size() + count);
        ASSERT_EQ(without_signs(line), without_signs(header)) << count;
        if (tasks) {
            ASSERT_EQ(after.has_options, before.has_options) << count;
            // Options the index reads whole it still reads whole; of those it reads in part
            // already (a keyword text of nearly a thousand characters), a little less.
            if (header.size() <= kHeaderMarker.size() + kSignificantHeaderChars)
                ASSERT_EQ(after.options_text, before.options_text) << count;
            else
                ASSERT_TRUE(before.options_text.starts_with(after.options_text)) << count;
        }
    }
    EXPECT_GT(given, 0u);
}

TEST(PlusNames, SignsGoAfterTheKeywordTextOneMoreEachTime) {
    const PlusNames names(note_header("shop"), false, false);
    EXPECT_EQ(names.keyword_text(1), "shop+");
    EXPECT_EQ(names.keyword_text(3), "shop+++");
    EXPECT_EQ(names.line(2), note_header("shop++"));
    EXPECT_EQ(names.base(), "shop");
    EXPECT_EQ(names.keyword_text(0), std::nullopt);
    // A task's signs go right after its keyword text, its options kept as they are.
    const PlusNames task(task_header("pay rent"), true, false);
    EXPECT_EQ(task.line(1), task_header("pay rent+"));
    // Blanks around the keyword text stay where they are.
    EXPECT_EQ(PlusNames("~^~^~^~  sp  ", false, false).line(1), "~^~^~^~  sp+  ");
}

TEST(PlusNames, AKeywordTextHasOneNamePerCharacterOfTheSignificantPartAfterIt) {
    // 13 characters: 986 signs fit after them; then the signs take the place of the last
    // characters, one more each time, until they fill the significant part.
    const std::string base = "same keywords";
    const PlusNames names(note_header(base), false, false);
    EXPECT_EQ(names.last_count(), kSignificantHeaderChars);
    EXPECT_EQ(names.keyword_text(986), base + std::string(986, '+'));
    EXPECT_EQ(names.keyword_text(987), "same keyword" + std::string(987, '+'));
    EXPECT_EQ(names.line(987), note_header("same keyword" + std::string(987, '+') + "s"));
    EXPECT_EQ(names.keyword_text(999), std::string(999, '+'));
    EXPECT_EQ(names.keyword_text(1000), std::nullopt);
    expect_names_sound(note_header(base), false);
}

TEST(PlusNames, NamesOfLongKeywordTextsDifferWithinTheSignificantPart) {
    struct Case {
        const char* what;
        std::string header;
        bool tasks;
    };
    const std::string k997(997, 'k'), k999(999, 'k'), k1200 = std::string(1000, 'k') + " tail";
    const Case cases[] = {
        {"two signs fit, then the end moves", note_header(k997), false},
        {"no sign fits", note_header(k999), false},
        {"the keyword text runs past the significant part", note_header(k1200), false},
        {"blanks after the marker", "~^~^~^~   " + k997, false},
        {"a task whose options the index reads", task_header(std::string(950, 't')), true},
        {"a task whose options the index reads in part", task_header(std::string(980, 't')), true},
        {"a task whose keyword text fills the significant part", task_header(k999), true},
        {"a note with the options marker in it", note_header("shop~-~-~-~more"), false},
        {"a note with the options marker near the end",
         note_header(std::string(985, 'n') + "~-~-~-~x"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expect_names_sound(c.header, c.tasks);
    }
}

TEST(PlusNames, AKeywordTextAtTheEndOfTheSignificantPartKeepsItsEndAfterTheSigns) {
    // "The marks replace the end of the significant part, and the rest is kept after them."
    const std::string base = std::string(998, 'a') + "bc" + std::string(300, 'd');
    const PlusNames names(note_header(base), false, false);
    EXPECT_EQ(names.keyword_text(1), std::string(998, 'a') + "+");
    EXPECT_EQ(names.line(1), note_header(std::string(998, 'a') + "+bc" + std::string(300, 'd')));
    EXPECT_EQ(names.keyword_text(2), std::string(997, 'a') + "++");
    EXPECT_EQ(names.last_count(), kSignificantHeaderChars);
}

TEST(PlusNames, ATaskKeepsWhatTheIndexReadsOfItsOptions) {
    // The whole header fits in the significant part: the signs may use only what is left.
    const std::string header = task_header(std::string(950, 't'));
    const std::size_t room = kHeaderMarker.size() + kSignificantHeaderChars - header.size();
    const PlusNames names(header, true, false);
    EXPECT_EQ(names.last_count(), room);
    EXPECT_EQ(names.keyword_text(room), std::string(950, 't') + std::string(room, '+'));
    EXPECT_EQ(names.keyword_text(room + 1), std::nullopt);
    // The same line as a note: its end may move out, since the index reads no options of a note.
    EXPECT_EQ(PlusNames(header, false, false).last_count(), kSignificantHeaderChars);
}

TEST(PlusNames, InUtf8TheSignsNeverSplitACharacter) {
    const std::string zhe = "\u0416";  // two bytes
    std::string base;
    while (base.size() < 1100)
        base += zhe;
    const std::string header = note_header(base);
    const PlusNames names(header, false, true);
    for (std::size_t count = 1; count <= names.last_count(); ++count) {
        const std::optional<std::string> name = names.keyword_text(count);
        if (!name) continue;
        const std::string line = names.line(count);
        // Before each sign a whole character ends: no continuation byte follows a sign.
        for (std::size_t at = 0; at + 1 < line.size(); ++at)
            if (line[at] == '+')
                ASSERT_NE(static_cast<unsigned char>(line[at + 1]) & 0xC0, 0x80) << count;
    }
    expect_names_sound(header, false, true);
}

TEST(PlusNames, TheFirstFreeNameIsGivenAndNoneWhenAllAreTaken) {
    const std::set<std::string> taken{"ab+", "ab++"};
    const auto is_free = [&](std::string_view name) { return !taken.contains(std::string(name)); };
    EXPECT_EQ(free_plus_name(note_header("ab"), false, false, is_free), note_header("ab+++"));
    EXPECT_EQ(
        free_plus_name(note_header("ab"), false, false, [](std::string_view) { return false; }),
        std::nullopt);
}

}  // namespace
}  // namespace pindrel
