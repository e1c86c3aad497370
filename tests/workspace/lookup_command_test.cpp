// What --find and --show print: a row a line whose fields no tab or line break inside them can
// split, JSON that any reader parses (quotes, backslashes and control bytes escaped), a record's
// text ended by one line break, and what could not be read on the error stream.
#include "workspace/lookup_command.h"

#include <gtest/gtest.h>

#include <chrono>

#include "support/temp_dir.h"

namespace pindrel {
namespace {

using test::TempDir;
using test::write_bytes;

// Keywords and first lines holding what the printing must escape; UTF-8 stores.
constexpr const char* kNotes =
    "~^~^~^~tab\tin keys\r\nfirst\x01line\r\n"
    "~^~^~^~back\\slash \"quote\"\r\nunit\x1Fseparator\r\n"
    "~^~^~^~empty text\r\n"
    "~^~^~^~two lines\r\none\r\ntwo\r\n";
constexpr const char* kTasks = "~^~^~^~pay\trent~-~-~-~20240514,,,3,1,0,0,0,0,0,,,,,,\r\nbank\r\n";

class LookupCommandTest : public ::testing::Test {
  protected:
    TempDir dir;

    LookupCommandTest() {
        write_bytes(dir.file("notes.pdln"), kNotes);
        write_bytes(dir.file("tasks.pdlt"), kTasks);
        write_bytes(dir.file("pdl.ini"), "[Misc]\nCodePage=UTF-8\n");
    }
    int run(bool find, bool json, Mode mode, std::string words, std::string& out,
            std::string& err) {
        Lookup::Setup setup;
        setup.files = locate_files(dir.path().string() + "/", true, "", "", dir.file("state"));
        setup.locale_name = "en_US.UTF-8";
        setup.clock = [] { return Now{make_date(2024, 5, 15), std::chrono::hours(10)}; };
        Lookup lookup(std::move(setup));
        LookupArguments arguments;
        arguments.find = find;
        arguments.json = json;
        arguments.query.mode = mode;
        arguments.query.search_text = std::move(words);
        return run_lookup_command(arguments, lookup, out, err);
    }
};

TEST_F(LookupCommandTest, RowsAndTextsPrintAsTheirFormatsNeed) {
    struct Case {
        bool find, json;
        Mode mode;
        const char* words;
        int status;
        const char* out;
    };
    const Case cases[] = {
        // Text rows: a tab in the keywords becomes a blank, the task's fields stay tab-separated.
        {true, false, Mode::notes, "tab", 0, "tab in keys\n"},
        {true, false, Mode::tasks, "pay", 0, "pay rent\t-1\tred\n"},
        // JSON: escapes for the quote, the backslash, a tab and the control bytes.
        {true, true, Mode::notes, "tab", 0,
         "{\"keywords\":\"tab\\tin keys\",\"first_line\":\"first\\u0001line\"}\n"},
        {true, true, Mode::notes, "back", 0,
         "{\"keywords\":\"back\\\\slash "
         "\\\"quote\\\"\",\"first_line\":\"unit\\u001fseparator\"}\n"},
        {true, true, Mode::tasks, "pay", 0,
         "{\"keywords\":\"pay\\trent\",\"days_left\":\"-1\",\"status\":\"red\","
         "\"first_line\":\"bank\"}\n"},
        {true, true, Mode::notes, "zz", 1, ""},
        // A record's text, ended by one line break; an empty one prints nothing but is found.
        {false, false, Mode::notes, "two lines", 0, "one\ntwo\n"},
        {false, false, Mode::notes, "empty text", 0, ""},
        {false, false, Mode::notes, "two", 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.find ? "--find " : "--show ") + (c.json ? "json " : "") +
                     c.words);
        std::string out, err;
        EXPECT_EQ(run(c.find, c.json, c.mode, c.words, out, err), c.status);
        EXPECT_EQ(out, c.out);
        EXPECT_EQ(err, "");
    }
}

// A task's days field counts from today to its date, below 0 once it has passed (the store, and
// the window's list, keep 0 then), in both forms: "completed" for a done task, empty without a
// date.
TEST_F(LookupCommandTest, ATasksDaysCountFromTodayOverdueBelowZero) {
    write_bytes(dir.file("tasks.pdlt"),
                "~^~^~^~today due~-~-~-~20240515,,,3,1,0,0,0,0,3,,,,,,\r\na\r\n"
                "~^~^~^~yesterday due~-~-~-~20240514,,,3,1,0,0,0,0,0,,,,,,\r\nb\r\n"
                "~^~^~^~three ago~-~-~-~20240512,,,3,1,1,1,0,2,0,,,,,,\r\nc\r\n"
                "~^~^~^~twelve ahead~-~-~-~20240527,,,3,1,0,0,0,0,12,,,,,,\r\nd\r\n"
                "~^~^~^~done already~-~-~-~20240512,,,3,1,1,1,1,3,0,,,,,,\r\ne\r\n"
                "~^~^~^~nodate task\r\nf\r\n");
    struct Case {
        const char* word;
        const char* text;
        const char* json;
    };
    const Case cases[] = {
        {"today", "today due\t0\tred",
         R"({"keywords":"today due","days_left":"0","status":"red","first_line":"a"})"},
        {"yesterday", "yesterday due\t-1\tred",
         R"({"keywords":"yesterday due","days_left":"-1","status":"red","first_line":"b"})"},
        {"three", "three ago\t-3\tred",
         R"({"keywords":"three ago","days_left":"-3","status":"red","first_line":"c"})"},
        {"twelve", "twelve ahead\t12\twhite",
         R"({"keywords":"twelve ahead","days_left":"12","status":"white","first_line":"d"})"},
        {"done", "done already\tcompleted\tgreen",
         R"({"keywords":"done already","days_left":"completed","status":"green","first_line":"e"})"},
        {"nodate", "nodate task\t\twhite",
         R"({"keywords":"nodate task","days_left":"","status":"white","first_line":"f"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        std::string out, err;
        EXPECT_EQ(run(true, false, Mode::tasks, c.word, out, err), 0);
        EXPECT_EQ(out, std::string(c.text) + "\n");
        out.clear();
        EXPECT_EQ(run(true, true, Mode::tasks, c.word, out, err), 0);
        EXPECT_EQ(out, std::string(c.json) + "\n");
        EXPECT_EQ(err, "");
    }
}

TEST_F(LookupCommandTest, WhatCouldNotBeReadGoesToTheErrorStreamALineEach) {
    std::filesystem::remove(dir.file("notes.pdln"));
    std::filesystem::create_directory(dir.file("notes.pdln"));
    std::string out, err;
    EXPECT_EQ(run(true, false, Mode::notes, "tab", out, err), 1);
    EXPECT_EQ(out, "");
    EXPECT_EQ(err, "Unable to read " + dir.file("notes.pdln") + ": Is a directory\n");
}

}  // namespace
}  // namespace pindrel
