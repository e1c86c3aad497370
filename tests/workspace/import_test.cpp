// File > Import through the workspace, as the window hands it the chosen file: the store file's
// bytes afterwards, every record found again by its own keyword text, and a long import in
// pieces (given up, the session ended under it, another program's change meanwhile).
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "store/header_line.h"
#include "support/temp_dir.h"
#include "workspace/workspace.h"

namespace pindrel {
namespace {

using test::read_bytes;
using test::TempDir;
using test::write_bytes;

// A record as a file holds it: its header line and its text lines.
struct FileRecord {
    std::string header;
    std::vector<std::string> lines;
};

std::vector<FileRecord> records_of(const std::string& bytes) {
    std::vector<FileRecord> records;
    std::size_t from = 0;
    while (from < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", from);
        const std::string line = bytes.substr(from, end - from);
        from = end == std::string::npos ? bytes.size() : end + 2;
        if (line.starts_with(kHeaderMarker))
            records.push_back({line, {}});
        else if (!records.empty() && !line.empty())
            records.back().lines.push_back(line);
    }
    return records;
}

// Records with one text line of their own each, so that each is known whatever its header
// becomes.
class FileOfRecords {
  public:
    FileOfRecords& add(const std::string& keywords, std::size_t times = 1) {
        for (std::size_t n = 0; n < times; ++n) {
            const std::string text = "record " + std::to_string(records_.size());
            records_.push_back({std::string(kHeaderMarker) + keywords, {text}});
        }
        return *this;
    }
    const std::vector<FileRecord>& records() const { return records_; }
    std::string bytes() const {
        std::string out;
        for (const FileRecord& r : records_) {
            out += r.header + "\r\n";
            for (const std::string& line : r.lines)
                out += line + "\r\n";
        }
        return out;
    }

  private:
    std::vector<FileRecord> records_;
};

bool is_header_with_signs(std::string_view renamed, std::string_view original) {
    if (renamed.size() < original.size()) return false;
    const std::size_t signs = renamed.size() - original.size();
    std::size_t at = 0;
    while (at < original.size() && renamed[at] == original[at])
        ++at;
    return renamed.substr(at, signs).find_first_not_of('+') == std::string_view::npos &&
           renamed.substr(at + signs) == original.substr(at);
}

class ImportTest : public ::testing::Test {
  protected:
    TempDir dir;
    std::unique_ptr<Workspace> ws;
    std::size_t piece_lines = std::size_t{1} << 16;

    std::string path(std::string_view name) const { return dir.file(name); }
    std::string read(std::string_view name) const { return read_bytes(path(name)); }
    void write(std::string_view name, std::string_view bytes) { write_bytes(path(name), bytes); }

    void start() {
        Workspace::Setup setup;
        setup.files = locate_files(dir.path().string() + "/", true, "", "", dir.path().string() + "/state");
        setup.screen = {1280, 1024};
        setup.locale_name = "en_US.UTF-8";
        setup.clock = [] { return Now{make_date(2024, 5, 15), std::chrono::hours(10)}; };
        setup.background_write_from = std::numeric_limits<std::size_t>::max();
        setup.import_piece_lines = piece_lines;
        ws.reset();
        ws = std::make_unique<Workspace>(std::move(setup));
        (void)ws->start();
    }
    // Import chosen and the file given: the reply at the first pause, or at the end.
    Reply begin_import(const std::string& file) {
        const Reply chooser = ws->import_store({});
        EXPECT_TRUE(chooser.file_question);
        return ws->answer_file(path(file));
    }
    Reply import_all(const std::string& file) {
        Reply r = begin_import(file);
        std::vector<Notice> told = r.notices;
        while (r.working) {
            r = ws->go_on();
            told.insert(told.end(), r.notices.begin(), r.notices.end());
        }
        r.notices = told;
        return r;
    }
    // The text each listed row shows, as the user clicks the rows one by one.
    std::vector<std::string> shown_texts() {
        std::vector<std::string> texts;
        const std::size_t rows = ws->rows()->size();
        for (std::size_t row = 0; row < rows; ++row) {
            (void)ws->show_row(row, {});
            texts.push_back(ws->shown() ? ws->shown()->text : "(nothing)");
        }
        return texts;
    }
};

TEST_F(ImportTest, EveryImportedRecordIsOnDiskWholeAndShowsItsOwnText) {
    const std::string k1200(1200, 'k');
    write("notes.pdln", "~^~^~^~same keywords\r\nin the store\r\n~^~^~^~" + k1200 + "\r\nlong\r\n");
    FileOfRecords file;
    file.add("same keywords", 1200).add("Same Keywords", 10).add(k1200, 40).add("  other  ");
    write("other.pdln", file.bytes());
    start();
    const std::string before = read("notes.pdln");
    const Reply r = import_all("other.pdln");
    EXPECT_TRUE(r.completed);

    // 13 characters have 999 names, and the store has the first: 999 of the 1210 come in.
    ASSERT_EQ(r.notices.size(), 1u);
    EXPECT_EQ(r.notices[0].kind, Notice::Kind::records_left_out);
    EXPECT_EQ(r.notices[0].path, path("other.pdln"));
    EXPECT_EQ(r.notices[0].left_out, 1210u - 999u);
    EXPECT_EQ(r.notices[0].keys, "same keywords");

    // The file: the store as it was, then each imported record whole, or none of it.
    const std::string after = read("notes.pdln");
    ASSERT_TRUE(after.starts_with(before));
    const std::vector<FileRecord> written = records_of(after.substr(before.size()));
    std::size_t at = 0, left_out = 0;
    for (const FileRecord& imported : file.records()) {
        if (at == written.size() || written[at].lines != imported.lines) {
            ++left_out;
            EXPECT_EQ(after.find("\r\n" + imported.lines[0] + "\r\n"), std::string::npos);
            continue;
        }
        const std::string_view header = written[at].header;
        EXPECT_TRUE(header == imported.header ||
                    is_header_with_signs(header, trim(std::string_view(imported.header))))
            << header.substr(0, 40);
        ++at;
    }
    EXPECT_EQ(at, written.size());
    EXPECT_EQ(left_out, r.notices[0].left_out);
    EXPECT_FALSE(ws->unsaved());

    // Clicking each row shows that row's own record: none stands in for another.
    const std::vector<std::string> texts = shown_texts();
    ASSERT_EQ(texts.size(), 2 + written.size());
    const std::set<std::string> distinct(texts.begin(), texts.end());
    EXPECT_EQ(distinct.size(), texts.size());
}

TEST_F(ImportTest, ALongImportPausesAndChangesNothingUntilItIsThrough) {
    write("notes.pdln", "~^~^~^~alpha\r\nA\r\n");
    FileOfRecords file;
    file.add("alpha", 30).add("bravo", 20);
    write("other.pdln", file.bytes());
    piece_lines = 10;
    start();
    const std::string before = read("notes.pdln");
    const std::vector<std::string> listed_before = shown_texts();

    Reply r = begin_import("other.pdln");
    std::vector<Progress> progress;
    while (r.working) {
        progress.push_back(*r.working);
        EXPECT_EQ(read("notes.pdln"), before);
        EXPECT_EQ(ws->store(Mode::notes).size(), 2u + 1u);  // with the listed store's empty line
        EXPECT_FALSE(ws->unsaved());
        // No other command begins meanwhile.
        const Reply refused = ws->type_search("bra", {});
        EXPECT_FALSE(refused.completed);
        EXPECT_EQ(ws->search_text(), "");
        r = ws->go_on();
    }
    EXPECT_TRUE(r.completed);
    // 3 lines of the store and 100 of the file, 10 at a time.
    ASSERT_EQ(progress.size(), 10u);
    for (std::size_t n = 0; n < progress.size(); ++n)
        EXPECT_EQ(progress[n], (Progress{10 * (n + 1), 103})) << n;
    const std::vector<FileRecord> records = records_of(read("notes.pdln"));
    EXPECT_EQ(records.size(), 1u + 50u);
    EXPECT_EQ(records.back().header, "~^~^~^~bravo+++++++++++++++++++");
    EXPECT_NE(shown_texts(), listed_before);
}

TEST_F(ImportTest, AnImportGivenUpHalfWayChangesNothing) {
    write("notes.pdln", "~^~^~^~alpha\r\nA\r\n");
    FileOfRecords file;
    file.add("alpha", 30);
    write("other.pdln", file.bytes());
    piece_lines = 10;
    start();
    const std::string before = read("notes.pdln");
    Reply r = begin_import("other.pdln");
    ASSERT_TRUE(r.working);
    r = ws->go_on();
    ASSERT_TRUE(r.working);
    r = ws->give_up();
    EXPECT_FALSE(r.completed);
    EXPECT_FALSE(r.working);
    EXPECT_FALSE(ws->asking());
    EXPECT_EQ(read("notes.pdln"), before);
    EXPECT_EQ(records_of(ws->store(Mode::notes).to_bytes()).size(), 1u);
    EXPECT_FALSE(ws->unsaved());
    // Given up, it is over: going on resumes nothing, and the next import runs whole.
    EXPECT_FALSE(ws->go_on().completed);
    EXPECT_TRUE(import_all("other.pdln").completed);
    EXPECT_EQ(records_of(read("notes.pdln")).size(), 31u);
}

TEST_F(ImportTest, TheSessionEndingUnderAnImportLeavesTheStoreAsItWas) {
    write("notes.pdln", "~^~^~^~alpha\r\nA\r\n");
    FileOfRecords file;
    file.add("alpha", 30);
    write("other.pdln", file.bytes());
    piece_lines = 10;
    start();
    const std::string before = read("notes.pdln");
    ASSERT_TRUE(begin_import("other.pdln").working);
    EXPECT_TRUE(ws->end_session({}, {}).empty());
    EXPECT_EQ(read("notes.pdln"), before);
    EXPECT_EQ(records_of(ws->store(Mode::notes).to_bytes()).size(), 1u);
    EXPECT_FALSE(ws->unsaved());
    EXPECT_FALSE(std::filesystem::exists(path("state")));
    // The window, back from the box it showed, finds nothing to go on with.
    const Reply after = ws->go_on();
    EXPECT_FALSE(after.completed);
    EXPECT_FALSE(after.working);
    EXPECT_EQ(read("notes.pdln"), before);
    start();
    EXPECT_EQ(ws->rows()->size(), 1u);
}

TEST_F(ImportTest, AnotherProgramsChangeDuringAPauseIsKeptWithTheImport) {
    write("notes.pdln", "~^~^~^~alpha\r\nA\r\n");
    FileOfRecords file;
    file.add("alpha", 20).add("theirs", 1);
    write("other.pdln", file.bytes());
    piece_lines = 10;
    start();
    Reply r = begin_import("other.pdln");
    ASSERT_TRUE(r.working);
    // Another program adds a record of its own, and one of a keyword text the import brings.
    write("theirs.tmp", "~^~^~^~alpha\r\nA\r\n~^~^~^~added there\r\nX\r\n~^~^~^~theirs\r\nT\r\n");
    std::filesystem::rename(path("theirs.tmp"), path("notes.pdln"));
    while (r.working)
        r = ws->go_on();
    EXPECT_TRUE(r.completed);
    EXPECT_FALSE(r.question);
    EXPECT_FALSE(ws->unsaved());
    const std::vector<FileRecord> records = records_of(read("notes.pdln"));
    std::set<std::string> headers;
    std::size_t imported = 0;
    for (const FileRecord& record : records) {
        EXPECT_TRUE(headers.insert(record.header).second) << record.header;
        if (!record.lines.empty() && record.lines[0].starts_with("record ")) ++imported;
    }
    EXPECT_EQ(imported, 21u);
    EXPECT_TRUE(headers.contains("~^~^~^~added there"));
    EXPECT_TRUE(headers.contains("~^~^~^~theirs"));
    EXPECT_EQ(records.size(), 3u + 21u);
}

}  // namespace
}  // namespace pindrel
