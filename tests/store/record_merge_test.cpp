#include "store/record_merge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <ostream>
#include <random>
#include <set>

#include "store/header_line.h"
#include "support/store_builder.h"

namespace pindrel {
namespace {

using Lines = std::vector<std::string>;
using test::note_header;
using test::task_header;
using test::TaskFields;

Lines lines_of(const Store& store) {
    return Lines(store.begin(), store.end());
}

// A store as read from a file: its lines are views into the file's bytes.
Store file_of(const Lines& lines) {
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    return Store::from_bytes(bytes);
}

// A store made line by line, as edits leave one.
Store edited_of(const Lines& lines) {
    Store store;
    for (const std::string& line : lines)
        store.push_back(line);
    return store;
}

// "pp ab=2 qq": each record's keyword text, and its text lines after "=", parted by commas.
std::string records_of(const Store& store) {
    std::string out;
    bool has_text = false;
    for (std::string_view line : store) {
        if (is_header_line(line)) {
            if (!out.empty()) out += ' ';
            out += *header_keyword_text(line);
            has_text = false;
            continue;
        }
        out += has_text ? "," : "=";
        out += line;
        has_text = true;
    }
    return out;
}

struct Counts {
    std::size_t added = 0, changed = 0, kept_twice = 0, removed = 0;
    bool operator==(const Counts&) const = default;
};

Counts counts_of(const MergeResult& r) {
    return {r.added_from_theirs, r.changed_from_theirs, r.kept_twice, r.removed};
}

void PrintTo(const Counts& c, std::ostream* os) {
    *os << "added " << c.added << ", changed " << c.changed << ", kept twice " << c.kept_twice
        << ", removed " << c.removed;
}

// One record, "ab", in the versions "1", "2" and "3" (its text line) or none, between two
// records every store has.
struct RecordCase {
    const char* name;
    const char* base;
    const char* mine;
    const char* theirs;
    bool conflict;
    // The result under keep_both, take_mine and take_theirs, and what it did to mine.
    std::array<const char*, 3> results;
    std::array<Counts, 3> counts;
};

Store around_ab(const char* version) {
    Lines lines{note_header("pp")};
    if (version) lines.insert(lines.end(), {note_header("ab"), version});
    lines.push_back(note_header("qq"));
    return file_of(lines);
}

constexpr Counts kNothing{};
constexpr Counts kAdded{1, 0, 0, 0};
constexpr Counts kChanged{0, 1, 0, 0};
constexpr Counts kKeptTwice{0, 0, 1, 0};
constexpr Counts kRemoved{0, 0, 0, 1};

// clang-format off
const RecordCase kRecordCases[] = {
    {"unchanged",         "1", "1", "1", false,
     {"pp ab=1 qq", "pp ab=1 qq", "pp ab=1 qq"}, {}},
    {"changed_by_theirs", "1", "1", "2", false,
     {"pp ab=2 qq", "pp ab=2 qq", "pp ab=2 qq"}, {kChanged, kChanged, kChanged}},
    // Taken from mine, it moves after theirs' records, as a save onto theirs would put it.
    {"changed_by_mine",   "1", "2", "1", false,
     {"pp qq ab=2", "pp qq ab=2", "pp qq ab=2"}, {}},
    {"changed_alike",     "1", "2", "2", false,
     {"pp ab=2 qq", "pp ab=2 qq", "pp ab=2 qq"}, {}},
    {"removed_by_theirs", "1", "1", nullptr, false,
     {"pp qq", "pp qq", "pp qq"}, {kRemoved, kRemoved, kRemoved}},
    {"removed_by_mine",   "1", nullptr, "1", false,
     {"pp qq", "pp qq", "pp qq"}, {}},
    {"removed_by_both",   "1", nullptr, nullptr, false,
     {"pp qq", "pp qq", "pp qq"}, {}},
    {"added_by_theirs",   nullptr, nullptr, "1", false,
     {"pp ab=1 qq", "pp ab=1 qq", "pp ab=1 qq"}, {kAdded, kAdded, kAdded}},
    {"added_by_mine",     nullptr, "1", nullptr, false,
     {"pp qq ab=1", "pp qq ab=1", "pp qq ab=1"}, {}},
    {"added_alike",       nullptr, "1", "1", false,
     {"pp ab=1 qq", "pp ab=1 qq", "pp ab=1 qq"}, {}},
    {"changed_by_both",   "1", "2", "3", true,
     {"pp ab+=3 qq ab=2", "pp qq ab=2", "pp ab=3 qq"}, {kKeptTwice, kNothing, kChanged}},
    // Against a removal the changed version is kept: nothing is lost.
    {"removed_by_mine_changed_by_theirs", "1", nullptr, "2", true,
     {"pp ab=2 qq", "pp qq", "pp ab=2 qq"}, {kAdded, kNothing, kAdded}},
    {"changed_by_mine_removed_by_theirs", "1", "2", nullptr, true,
     {"pp qq ab=2", "pp qq ab=2", "pp qq"}, {kNothing, kNothing, kRemoved}},
    {"added_by_both_differently", nullptr, "1", "2", true,
     {"pp ab+=2 qq ab=1", "pp qq ab=1", "pp ab=2 qq"}, {kKeptTwice, kNothing, kChanged}},
};
// clang-format on

void PrintTo(const RecordCase& c, std::ostream* os) {
    *os << c.name;
}

class PerRecord : public ::testing::TestWithParam<RecordCase> {};

TEST_P(PerRecord, FollowsTheSideThatChangedAndTheRuleOnAConflict) {
    const RecordCase& c = GetParam();
    const Store base = around_ab(c.base), mine = around_ab(c.mine), theirs = around_ab(c.theirs);
    const RecordMerge merge(base, mine, theirs);
    EXPECT_EQ(merge.conflicts().keyword_texts, c.conflict ? Lines{"ab"} : Lines{});
    EXPECT_FALSE(merge.conflicts().before_first_header);
    const ConflictRule rules[] = {ConflictRule::keep_both, ConflictRule::take_mine,
                                  ConflictRule::take_theirs};
    for (std::size_t i = 0; i < 3; ++i) {
        const MergeResult result = merge.merge(rules[i]);
        EXPECT_EQ(records_of(result.merged), c.results[i]) << "rule " << i;
        EXPECT_EQ(counts_of(result), c.counts[i]) << "rule " << i;
        EXPECT_EQ(result.conflicts.keyword_texts, merge.conflicts().keyword_texts);
    }
}

INSTANTIATE_TEST_SUITE_P(RecordMerge, PerRecord, ::testing::ValuesIn(kRecordCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RecordMerge, KeepsTheirsOrderThenMineChangesInMineOrder) {
    const Store base =
        file_of({note_header("aa"), note_header("bb"), note_header("cc"), note_header("dd")});
    // Theirs moved bb first, changed cc and added ee.
    const Store theirs = file_of({note_header("bb"), note_header("aa"), note_header("cc"), "2",
                                  note_header("dd"), note_header("ee")});
    // Mine changed bb, added ff before it, and saved aa unchanged (which moved it last).
    const Store mine = edited_of({note_header("ff"), note_header("bb"), "2", note_header("cc"),
                                  note_header("dd"), note_header("aa")});
    const MergeResult result = merge_records(base, mine, theirs, ConflictRule::keep_both);
    EXPECT_TRUE(result.conflicts.empty());
    EXPECT_EQ(records_of(result.merged), "aa cc=2 dd ee ff bb=2");
    EXPECT_EQ(counts_of(result), (Counts{1, 1, 0, 0}));
}

TEST(RecordMerge, MatchesRecordsOfOneKeywordTextByOccurrence) {
    const Store base = file_of({note_header("ab"), "1", note_header("cd"), note_header("ab"), "2"});
    // Each side changed another occurrence: both changes apply, with no conflict.
    {
        const Store mine =
            file_of({note_header("ab"), "1", note_header("cd"), note_header("ab"), "2b"});
        const Store theirs =
            file_of({note_header("ab"), "1b", note_header("cd"), note_header("ab"), "2"});
        const MergeResult result = merge_records(base, mine, theirs, ConflictRule::keep_both);
        EXPECT_TRUE(result.conflicts.empty());
        EXPECT_EQ(records_of(result.merged), "ab=1b cd ab=2b");
    }
    // Both changed the second: it alone conflicts, and its copy from theirs is renamed.
    {
        const Store mine =
            file_of({note_header("ab"), "1", note_header("cd"), note_header("ab"), "mine"});
        const Store theirs =
            file_of({note_header("ab"), "1", note_header("cd"), note_header("ab"), "theirs"});
        const MergeResult result = merge_records(base, mine, theirs, ConflictRule::keep_both);
        EXPECT_EQ(result.conflicts.keyword_texts, Lines{"ab"});
        EXPECT_EQ(records_of(result.merged), "ab=1 cd ab+=theirs ab=mine");
        EXPECT_EQ(counts_of(result), kKeptTwice);
    }
    // Mine removed the first: its one "ab" is matched with the first of base, so it reads as a
    // change of the first and a removal of the second; with theirs unchanged the result is
    // mine's records still.
    {
        const Store mine = file_of({note_header("cd"), note_header("ab"), "2"});
        const MergeResult result = merge_records(base, mine, base, ConflictRule::keep_both);
        EXPECT_TRUE(result.conflicts.empty());
        EXPECT_EQ(records_of(result.merged), "cd ab=2");
    }
}

TEST(RecordMerge, LinesBeforeTheFirstHeaderAreARecordOfTheirOwn) {
    const Store base = file_of({"intro", note_header("ab"), "1"});
    // Only theirs changed them; mine's empty lines after them are no change.
    {
        const Store mine = file_of({"intro", "", note_header("ab"), "1"});
        const Store theirs = file_of({"intro 2", note_header("ab"), "1"});
        const MergeResult result = merge_records(base, mine, theirs, ConflictRule::keep_both);
        EXPECT_TRUE(result.conflicts.empty());
        EXPECT_EQ(lines_of(result.merged), (Lines{"intro 2", note_header("ab"), "1"}));
    }
    // Both changed them: they stay before the first header, whichever side is taken, and under
    // keep_both theirs' lines come first.
    const Store mine = file_of({"mine's", note_header("ab"), "1", note_header("cd")});
    const Store theirs = file_of({"theirs'", "", note_header("ab"), "1"});
    const RecordMerge merge(base, mine, theirs);
    EXPECT_TRUE(merge.conflicts().before_first_header);
    EXPECT_TRUE(merge.conflicts().keyword_texts.empty());
    EXPECT_FALSE(merge.conflicts().empty());
    EXPECT_EQ(lines_of(merge.merge(ConflictRule::keep_both).merged),
              (Lines{"theirs'", "", "mine's", note_header("ab"), "1", note_header("cd")}));
    EXPECT_EQ(lines_of(merge.merge(ConflictRule::take_mine).merged),
              (Lines{"mine's", note_header("ab"), "1", note_header("cd")}));
    EXPECT_EQ(lines_of(merge.merge(ConflictRule::take_theirs).merged),
              (Lines{"theirs'", "", note_header("ab"), "1", note_header("cd")}));
    // They are not the record of the empty keyword text, nor counted as a record.
    const Store with_empty = file_of({"intro", note_header(""), "text"});
    const Store removed = file_of({note_header(""), "text"});
    const MergeResult result =
        merge_records(with_empty, with_empty, removed, ConflictRule::keep_both);
    EXPECT_EQ(lines_of(result.merged), (Lines{note_header(""), "text"}));
    EXPECT_EQ(counts_of(result), kNothing);
}

TEST(RecordMerge, TrailingEmptyLinesAreNoChangeAndTheTakenSideKeepsItsOwn) {
    const Store base = file_of({note_header("ab"), "1", note_header("cd"), "c", note_header("ef")});
    // Mine as the window shows it, an empty line ending its last record, and one more after
    // ab; theirs changed ab and kept two empty lines after cd.
    const Store mine =
        file_of({note_header("ab"), "1", "", note_header("cd"), "c", note_header("ef"), ""});
    const Store theirs = file_of(
        {note_header("ab"), "1", "more", note_header("cd"), "c", "", "", note_header("ef")});
    const MergeResult result = merge_records(base, mine, theirs, ConflictRule::keep_both);
    EXPECT_TRUE(result.conflicts.empty());
    EXPECT_EQ(lines_of(result.merged), lines_of(theirs));
    EXPECT_EQ(counts_of(result), kChanged);
    // An empty line inside a record's text is a change.
    const Store inner =
        file_of({note_header("ab"), "", "1", note_header("cd"), "c", note_header("ef")});
    const MergeResult changed = merge_records(base, inner, theirs, ConflictRule::keep_both);
    EXPECT_EQ(changed.conflicts.keyword_texts, Lines{"ab"});
    // A blank after the keyword text changes the header, though not the keyword text.
    const Store blank =
        file_of({note_header("ab "), "1", note_header("cd"), "c", note_header("ef")});
    const MergeResult header = merge_records(base, blank, base, ConflictRule::keep_both);
    EXPECT_EQ(lines_of(header.merged),
              (Lines{note_header("cd"), "c", note_header("ef"), note_header("ab "), "1"}));
}

TEST(RecordMerge, AChangedTaskOptionIsAChangeAndARenamedCopyKeepsItsOptions) {
    TaskFields open, done, later;
    done.done_flag = "1";
    done.status = "3";
    later.completed_date = "20270301";
    const Store base = file_of({task_header("job", open), "call", task_header("tax", open)});
    const Store mine = file_of({task_header("job", open), "call", task_header("tax", later)});
    const Store theirs = file_of({task_header("job", done), "call", task_header("tax", done)});
    const RecordMerge merge(base, mine, theirs);
    EXPECT_EQ(merge.conflicts().keyword_texts, Lines{"tax"});
    const MergeResult result = merge.merge(ConflictRule::keep_both);
    EXPECT_EQ(lines_of(result.merged),
              (Lines{task_header("job", done), "call", task_header("tax+", done),
                     task_header("tax", later)}));
    EXPECT_EQ(counts_of(result), (Counts{0, 1, 1, 0}));
    // A blank between the keyword text and the options marker stays after the pluses.
    const std::string spaced = "~^~^~^~tax ~-~-~-~20270101,,,3,1,0,0,1,3,0,,,,,,";
    const Store spaced_theirs = file_of({task_header("job", open), "call", spaced});
    EXPECT_EQ(
        lines_of(merge_records(base, mine, spaced_theirs, ConflictRule::keep_both).merged),
        (Lines{task_header("job", open), "call",
               "~^~^~^~tax+ ~-~-~-~20270101,,,3,1,0,0,1,3,0,,,,,,", task_header("tax", later)}));
}

TEST(RecordMerge, ARenamedCopyTakesTheFirstKeywordTextTheResultLeavesFree) {
    const auto conflict_on_ab = [](const Lines& also_base, const Lines& also_mine,
                                   const Lines& also_theirs) {
        const auto with = [](Lines lines, const Lines& more) {
            lines.insert(lines.end(), more.begin(), more.end());
            return file_of(lines);
        };
        const Store base = with({note_header("ab"), "1"}, also_base);
        const Store mine = with({note_header("ab"), "mine"}, also_mine);
        const Store theirs = with({note_header("ab"), "theirs"}, also_theirs);
        return records_of(merge_records(base, mine, theirs, ConflictRule::keep_both).merged);
    };
    // "ab+" taken by a record of mine, or of theirs.
    EXPECT_EQ(conflict_on_ab({}, {note_header("ab+")}, {}), "ab++=theirs ab=mine ab+");
    EXPECT_EQ(conflict_on_ab({}, {}, {note_header("ab+")}), "ab++=theirs ab+ ab=mine");
    // Free again once theirs removed it: what counts is the result, not the stores.
    EXPECT_EQ(conflict_on_ab({note_header("ab+")}, {note_header("ab+")}, {}), "ab+=theirs ab=mine");
    // Taken by a header line with a blank before its marker: to the records it is text, but the
    // index lists it.
    EXPECT_EQ(conflict_on_ab({}, {note_header("cd"), " " + note_header("ab+")}, {}),
              "ab++=theirs ab=mine cd= ~^~^~^~ab+");
    // Taken by an earlier renamed copy.
    EXPECT_EQ(conflict_on_ab({note_header("ab"), "2"}, {note_header("ab"), "mine 2"},
                             {note_header("ab"), "theirs 2"}),
              "ab+=theirs ab++=theirs 2 ab=mine ab=mine 2");
}

TEST(RecordMerge, ARenamedKeywordTextAtTheSignificantLengthIsStillFree) {
    // Only 999 bytes after the marker count: a "+" after them would change nothing.
    const std::string long_text(999, 'k');
    TaskFields done;
    done.done_flag = "1";
    const std::string mine_header = task_header(long_text),
                      theirs_header = task_header(long_text, done);
    const Store base = file_of({mine_header, "1"});
    const Store mine = file_of({mine_header, "mine"});
    const Store theirs = file_of({theirs_header, "theirs"});
    const MergeResult result = merge_records(base, mine, theirs, ConflictRule::keep_both);
    ASSERT_EQ(result.merged.size(), 4u);
    const std::string_view renamed = result.merged[0];
    EXPECT_EQ(result.merged[2], mine_header);
    EXPECT_NE(*header_keyword_text(renamed), *header_keyword_text(mine_header));
    EXPECT_EQ(split_task_header(renamed).options_text,
              split_task_header(theirs_header).options_text);
    // Every byte of theirs' header is still there, the pluses put in among them.
    std::string without_pluses(renamed);
    std::erase(without_pluses, '+');
    EXPECT_EQ(without_pluses, theirs_header);
    EXPECT_EQ(result.merged[1], "theirs");
}

TEST(RecordMerge, WithoutABaseWhatOneSideHasIsKeptAndDifferencesConflict) {
    const Store none;
    const Store mine = file_of(
        {note_header("both"), "same", note_header("mine only"), note_header("differ"), "mine"});
    const Store theirs = file_of(
        {note_header("differ"), "theirs", note_header("theirs only"), note_header("both"), "same"});
    const RecordMerge merge(none, mine, theirs);
    EXPECT_EQ(merge.conflicts().keyword_texts, Lines{"differ"});
    const MergeResult result = merge.merge(ConflictRule::keep_both);
    EXPECT_EQ(records_of(result.merged),
              "differ+=theirs theirs only both=same mine only differ=mine");
    EXPECT_EQ(counts_of(result), (Counts{1, 0, 1, 0}));
    EXPECT_EQ(records_of(merge.merge(ConflictRule::take_theirs).merged),
              "differ=theirs theirs only both=same mine only");
    EXPECT_TRUE(merge_records(none, none, none, ConflictRule::keep_both).merged.empty());
}

TEST(RecordMerge, TheMergedStoreNeedsNoneOfItsInputs) {
    // Lines of 3 MB have memory of their own, given back when their store goes: the merged
    // store must share it or hold a copy. Theirs, taken almost whole, stays one piece to write.
    const std::string big(std::size_t{3} << 20, 'B');
    MergeResult result;
    {
        const Store base = file_of({note_header("ab"), big, note_header("cd"), "1"});
        const Store mine = edited_of({note_header("ab"), big, note_header("cd"), "2", big + "m"});
        const Store theirs =
            file_of({note_header("ab"), big + "t", note_header("cd"), "1", note_header("ef"), "e"});
        result = RecordMerge(base, mine, theirs).merge(ConflictRule::keep_both);
    }
    EXPECT_EQ(lines_of(result.merged), (Lines{note_header("ab"), big + "t", note_header("ef"), "e",
                                              note_header("cd"), "2", big + "m"}));
    EXPECT_LE(result.merged.snapshot().pieces.size(), 5u);
}

// --- The rules again, as plainly as they read, over random small stores -----------------------

struct ModelRecord {
    std::string keyword;
    Lines lines;  // the header first
};

struct ModelStore {
    Lines before_first_header;
    std::vector<ModelRecord> records;
};

ModelStore model_of(const Lines& lines) {
    ModelStore store;
    for (const std::string& line : lines) {
        if (line.starts_with("~^~^~^~")) {
            std::string keyword = line.substr(7, line.find("~-~-~-~", 7) - 7);
            while (keyword.ends_with(' '))
                keyword.pop_back();
            store.records.push_back({keyword, {line}});
        } else if (store.records.empty()) {
            store.before_first_header.push_back(line);
        } else {
            store.records.back().lines.push_back(line);
        }
    }
    return store;
}

Lines trimmed(Lines lines) {
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return lines;
}

using Version = std::optional<Lines>;

bool same(const Version& a, const Version& b) {
    if (!a || !b) return a.has_value() == b.has_value();
    return trimmed(*a) == trimmed(*b);
}

enum class Winner { theirs, mine, conflict };

Winner winner(const Version& base, const Version& mine, const Version& theirs) {
    if (same(mine, base)) return Winner::theirs;
    if (same(theirs, base)) return Winner::mine;
    if (same(mine, theirs)) return Winner::theirs;
    return Winner::conflict;
}

// Which of mine and theirs the result holds, and whether theirs is renamed.
struct Kept {
    bool mine, theirs, renamed;
};

Kept kept(Winner w, bool has_mine, bool has_theirs, ConflictRule rule) {
    if (w == Winner::theirs) return {false, has_theirs, false};
    if (w == Winner::mine) return {has_mine, false, false};
    if (rule == ConflictRule::take_mine) return {has_mine, false, false};
    if (rule == ConflictRule::take_theirs) return {false, has_theirs, false};
    return {has_mine, has_theirs, has_mine && has_theirs};
}

using Identity = std::pair<std::string, int>;  // keyword text, occurrence

std::map<Identity, Lines> versions_of(const ModelStore& store) {
    std::map<Identity, Lines> out;
    std::map<std::string, int> seen;
    for (const ModelRecord& r : store.records)
        out[{r.keyword, seen[r.keyword]++}] = r.lines;
    return out;
}

Version version_in(const std::map<Identity, Lines>& versions, const Identity& id) {
    const auto at = versions.find(id);
    return at == versions.end() ? Version() : Version(at->second);
}

struct ModelMerge {
    Lines lines;
    std::set<std::string> conflicts;
    bool before_first_header_conflict = false;
};

ModelMerge model_merge(const Lines& base_lines, const Lines& mine_lines, const Lines& theirs_lines,
                       ConflictRule rule) {
    const ModelStore base = model_of(base_lines), mine = model_of(mine_lines),
                     theirs = model_of(theirs_lines);
    const auto b = versions_of(base), m = versions_of(mine), t = versions_of(theirs);
    const auto kept_of = [&](const Identity& id) {
        const Version vb = version_in(b, id), vm = version_in(m, id), vt = version_in(t, id);
        return kept(winner(vb, vm, vt), vm.has_value(), vt.has_value(), rule);
    };
    ModelMerge out;
    for (const auto* side : {&m, &t})
        for (const auto& [id, lines] : *side)
            if (winner(version_in(b, id), version_in(m, id), version_in(t, id)) == Winner::conflict)
                out.conflicts.insert(id.first);

    const Version pb = base.before_first_header, pm = mine.before_first_header,
                  pt = theirs.before_first_header;
    const Winner first = winner(pb, pm, pt);
    out.before_first_header_conflict = first == Winner::conflict;
    const Kept first_kept = kept(first, !pm->empty(), !pt->empty(), rule);
    if (first_kept.theirs) out.lines.insert(out.lines.end(), pt->begin(), pt->end());
    if (first_kept.mine) out.lines.insert(out.lines.end(), pm->begin(), pm->end());

    // The keyword texts of the result under their own names.
    std::set<std::string> taken;
    for (const auto* side : {&m, &t})
        for (const auto& [id, lines] : *side) {
            const Kept k = kept_of(id);
            if (k.mine || (k.theirs && !k.renamed)) taken.insert(id.first);
        }
    std::map<std::string, int> seen;
    for (const ModelRecord& r : theirs.records) {
        const Kept k = kept_of({r.keyword, seen[r.keyword]++});
        if (!k.theirs) continue;
        Lines lines = r.lines;
        if (k.renamed) {
            std::string name = r.keyword + "+";
            while (taken.contains(name))
                name += "+";
            taken.insert(name);
            lines[0] = "~^~^~^~" + name + lines[0].substr(7 + r.keyword.size());
        }
        out.lines.insert(out.lines.end(), lines.begin(), lines.end());
    }
    seen.clear();
    for (const ModelRecord& r : mine.records)
        if (kept_of({r.keyword, seen[r.keyword]++}).mine)
            out.lines.insert(out.lines.end(), r.lines.begin(), r.lines.end());
    return out;
}

// Small random stores over few keyword texts, so that clashes, duplicates and renames are common.
class RandomStores {
  public:
    explicit RandomStores(unsigned seed) : rng_(seed) {}

    Lines base() {
        Lines lines;
        if (one_in(5)) return lines;
        tasks_ = one_in(3);
        if (one_in(4)) lines = {pick({"intro", "", "intro 2"})};
        for (unsigned n = rng_() % 6; n > 0; --n)
            append(lines, record());
        return lines;
    }

    // Another side's version: records kept, changed, removed, saved to the end, or added.
    Lines changed(const Lines& base) {
        ModelStore store = model_of(base);
        Lines lines;
        if (one_in(5)) store.before_first_header = {pick({"intro", "other intro", ""})};
        lines = store.before_first_header;
        std::vector<ModelRecord> moved;
        for (ModelRecord& r : store.records) {
            const unsigned roll = rng_() % 10;
            if (roll < 2) continue;  // removed
            if (roll < 4) r = changed(r);
            if (roll == 4) r.lines.push_back("");  // no change
            if (one_in(5)) {
                moved.push_back(r);
                continue;
            }
            append(lines, r);
        }
        for (const ModelRecord& r : moved)
            append(lines, r);
        for (unsigned n = rng_() % 3; n > 0; --n)
            append(lines, record());
        return lines;
    }

    Store store(const Lines& lines) { return one_in(2) ? file_of(lines) : edited_of(lines); }

  private:
    bool one_in(unsigned n) { return rng_() % n == 0; }
    std::string pick(std::initializer_list<const char*> texts) {
        return *(texts.begin() + rng_() % texts.size());
    }
    std::string header(const std::string& keyword) {
        if (!tasks_) return note_header(keyword) + (one_in(6) ? " " : "");
        TaskFields fields;
        if (one_in(3)) fields.done_flag = "1";
        return task_header(keyword, fields);
    }
    ModelRecord record() {
        const std::string keyword = pick({"ab", "ab", "ab+", "cd", "ef", "gh"});
        ModelRecord r{keyword, {header(keyword)}};
        for (unsigned n = rng_() % 3; n > 0; --n)
            r.lines.push_back(pick({"x", "y", ""}));
        return r;
    }
    ModelRecord changed(ModelRecord r) {
        if (one_in(2))
            r.lines[0] = header(r.keyword);
        else
            r.lines.push_back(pick({"x", "z"}));
        return r;
    }
    static void append(Lines& lines, const ModelRecord& r) {
        lines.insert(lines.end(), r.lines.begin(), r.lines.end());
    }

    std::mt19937 rng_;
    bool tasks_ = false;
};

// The records of a store with their text lines trimmed, to find versions in the result.
std::vector<Lines> versions_in(const Lines& lines) {
    std::vector<Lines> out;
    for (ModelRecord& r : model_of(lines).records)
        out.push_back(trimmed(r.lines));
    return out;
}

bool holds(const std::vector<Lines>& records, const Lines& version) {
    return std::find(records.begin(), records.end(), trimmed(version)) != records.end();
}

// Theirs' version, under its keyword text with pluses appended.
bool holds_renamed(const std::vector<Lines>& records, const std::string& keyword,
                   const Lines& version) {
    for (Lines r : records) {
        const std::string head = "~^~^~^~" + keyword;
        if (!r[0].starts_with(head + "+")) continue;
        std::size_t end = head.size();
        while (end < r[0].size() && r[0][end] == '+')
            ++end;
        r[0] = head + r[0].substr(end);
        if (r == trimmed(version)) return true;
    }
    return false;
}

TEST(RecordMerge, RandomStoresMergeAsTheRulesSay) {
    RandomStores random(2024);
    for (int round = 0; round < 4000; ++round) {
        const Lines base_lines = random.base();
        const Lines mine_lines = random.changed(base_lines);
        const Lines theirs_lines = random.changed(base_lines);
        const Store base = random.store(base_lines), mine = random.store(mine_lines),
                    theirs = random.store(theirs_lines);
        const RecordMerge merge(base, mine, theirs);
        const auto context = [&] {
            std::string text = "round " + std::to_string(round);
            for (const auto* side : {&base_lines, &mine_lines, &theirs_lines}) {
                text += "\n--";
                for (const std::string& line : *side)
                    text += "\n" + line;
            }
            return text;
        };
        for (ConflictRule rule :
             {ConflictRule::keep_both, ConflictRule::take_mine, ConflictRule::take_theirs}) {
            const ModelMerge expected = model_merge(base_lines, mine_lines, theirs_lines, rule);
            const MergeResult result = merge.merge(rule);
            ASSERT_EQ(lines_of(result.merged), expected.lines)
                << context() << "\nrule " << static_cast<int>(rule);
            ASSERT_EQ(std::set<std::string>(result.conflicts.keyword_texts.begin(),
                                            result.conflicts.keyword_texts.end()),
                      expected.conflicts)
                << context();
            ASSERT_EQ(result.conflicts.keyword_texts.size(), expected.conflicts.size());
            ASSERT_EQ(result.conflicts.before_first_header, expected.before_first_header_conflict)
                << context();
        }

        // Under keep_both, straight from the stores: every version that no rule removes on
        // purpose is in the result, mine's under its own keyword text; both sides' changes
        // that do not conflict are applied; a renamed copy's keyword text is the result's only.
        const Lines merged = lines_of(merge.merge(ConflictRule::keep_both).merged);
        const std::vector<Lines> records = versions_in(merged);
        const auto b = versions_of(model_of(base_lines)), m = versions_of(model_of(mine_lines)),
                   t = versions_of(model_of(theirs_lines));
        for (const auto& [id, lines] : m) {
            const Version vb = version_in(b, id), vt = version_in(t, id);
            const bool superseded = same(lines, vb) && !same(vt, vb);
            if (!superseded) {
                ASSERT_TRUE(holds(records, lines)) << context() << "\nmine's " << id.first;
            }
        }
        for (const auto& [id, lines] : t) {
            const Version vb = version_in(b, id), vm = version_in(m, id);
            const bool superseded = same(lines, vb) && !same(vm, vb);
            if (!superseded) {
                ASSERT_TRUE(holds(records, lines) || holds_renamed(records, id.first, lines))
                    << context() << "\ntheirs' " << id.first;
            }
        }
        // A change of one side that the other left alone is in the result.
        std::set<Identity> ids;
        for (const auto* side : {&m, &t})
            for (const auto& [id, lines] : *side)
                ids.insert(id);
        for (const Identity& id : ids) {
            const Version vb = version_in(b, id), vm = version_in(m, id), vt = version_in(t, id);
            if (same(vm, vb) == same(vt, vb)) continue;
            const Version& change = same(vm, vb) ? vt : vm;
            if (change) {
                ASSERT_TRUE(holds(records, *change)) << context() << "\n" << id.first;
            }
        }
        std::map<std::string, int> keyword_count;
        for (const ModelRecord& r : model_of(merged).records)
            ++keyword_count[r.keyword];
        for (const auto& [keyword, n] : keyword_count) {
            if (keyword.ends_with('+') && !m.contains({keyword, 0}) && !t.contains({keyword, 0})) {
                ASSERT_EQ(n, 1) << context() << "\n" << keyword;
            }
        }
    }
}

}  // namespace
}  // namespace pindrel
