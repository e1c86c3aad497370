// The window's speed, offscreen: start-up to the first row shown, and one keystroke in the search
// box to the list's new row count and row 0 shown, against the rating alone for the same words;
// and saving a changed record (the store written and listed again), against writing the store
// and building its index alone; and showing one record of millions of empty lines, with a repaint
// and a keystroke in it afterwards, and the peak memory; showing a record of one very long line;
// and the marks of "Search Text" in a line of one letter repeated.
// Usage: pindrel_window_bench [records...]   (default 100000 1000000)
//        pindrel_window_bench --long-line BYTES...   or   --marks LETTERS...
//        pindrel_window_bench --targets STORE [CODEPAGE WORD]
//            key=value lines for bench/targets.sh; the search word typed is WORD (else the
//            generator's), the store read in CODEPAGE (else 1252)
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "search/rating.h"
#include "search/search_box.h"
#include "store/store_file.h"
#include "store_generator.h"
#include "ui/desktop.h"
#include "ui/local_clock.h"
#include "ui/main_window.h"
#include "ui/prompts.h"

namespace {

using namespace pindrel;
using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A save returns before a large store's file is written; the file has it once nothing is
// marked unsaved.
void wait_until_written(TForm1& window) {
    if (!QTest::qWaitFor([&] { return !window.workspace().unsaved(); }, 60000))
        std::fprintf(stderr, "the store was not written\n");
}

// One change saved: how long the window was blocked, and how long until the file had it. The
// user's next save comes after that (a save waits for the last write).
void time_one_save(TForm1& window, QPlainTextEdit& editor, QToolButton& save,
                   std::vector<double>& save_ms, std::vector<double>& written_ms) {
    editor.insertPlainText("x");
    const auto start = Clock::now();
    save.click();
    save_ms.push_back(ms_since(start));
    wait_until_written(window);
    written_ms.push_back(ms_since(start));
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

class SilentPrompts : public QtPrompts {
  public:
    void message(QWidget*, const QString& text) override {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
    }
    // Changes made to measure are not kept.
    Answer question(QWidget*, const QString&, bool, Answer) override { return Answer::no; }
};

// The window's files in `dir`, on a 1280 x 1024 screen, with the real clock.
WindowSetup window_setup(const std::filesystem::path& dir, Prompts& prompts, Desktop& desktop) {
    WindowSetup setup;
    setup.workspace.files = locate_files(dir.string() + "/", true, "", "", dir.string() + "/state");
    setup.workspace.screen = {1280, 1024};
    setup.workspace.locale_name = "en_US.UTF-8";
    setup.temp_dir = dir.string();
    setup.workspace.clock = local_now;
    setup.prompts = &prompts;
    setup.desktop = &desktop;
    return setup;
}

// Loading, indexing and rating with an empty search: what start-up cannot avoid.
double core_startup_ms(const std::string& path, const TextFolding& lower) {
    const auto start = Clock::now();
    Store store;
    (void)load_store(path, store);
    add_trailing_empty_line(store);
    const RecordIndex index = RecordIndex::build(store, lower);
    const std::vector<std::string> words;
    RatingRequest request;
    request.index = unowned_index(index);
    request.words = &words;
    request.store = &store;
    request.folding = &lower;
    const HeadlineRows rows = rate_records(request);
    const double ms = ms_since(start);
    if (rows.empty()) std::fprintf(stderr, "no rows\n");
    return ms;
}

double core_rating_ms(const RecordIndex& index, const Store& store, const std::string& text,
                      const TextFolding& lower) {
    const std::vector<std::string> words = in_keys_to_SFin_keys(text);
    RatingRequest request;
    request.index = unowned_index(index);
    request.words = &words;
    request.store = &store;
    request.folding = &lower;
    const auto start = Clock::now();
    const HeadlineRows rows = rate_records(request);
    const double ms = ms_since(start);
    if (rows.size() > store.size()) std::fprintf(stderr, "impossible\n");
    return ms;
}

// A second start of the day: the backups are made already, as on most starts.
void mark_backups_made(const std::filesystem::path& dir, int code_page = kDefaultCodePage) {
    const std::string day = date_text(local_now().today);
    std::ofstream ini(dir / "pdl.ini", std::ios::trunc);
    ini << "[Misc]\ndaybak=" << day.substr(6, 2) << "\ndecbak=" << day.substr(6, 1) << "0\n"
        << "CodePage=" << code_page << "\n";
}

void run(std::size_t records) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("pindrel-window-bench-" + std::to_string(records));
    std::filesystem::create_directories(dir);
    const std::string notes = (dir / "notes.pdln").string();
    {
        std::ofstream out(notes, std::ios::binary | std::ios::trunc);
        out << bench::generate_store(bench::StoreKind::notes, records);
    }
    mark_backups_made(dir);

    const CodePage code_page = *CodePage::load(1252);
    std::vector<double> core_start;
    for (int i = 0; i < 3; ++i)
        core_start.push_back(core_startup_ms(notes, code_page.folding()));

    SilentPrompts prompts;
    QtDesktop desktop;
    WindowSetup setup = window_setup(dir, prompts, desktop);

    std::vector<double> window_start, first_paint;
    std::unique_ptr<TForm1> window;
    for (int i = 0; i < 3; ++i) {
        window.reset();
        const auto start = Clock::now();
        window = std::make_unique<TForm1>(setup);
        window_start.push_back(ms_since(start));
        window->show();
        window->repaint();
        first_paint.push_back(ms_since(start));
    }

    // The same words rated alone, on an index of the same store.
    Store store;
    (void)load_store(notes, store);
    add_trailing_empty_line(store);
    const RecordIndex index = RecordIndex::build(store, code_page.folding());

    auto* input = window->findChild<QLineEdit*>("EditInput");
    auto* list = window->findChild<QTableView*>("ListViewHeadLinesRating");
    auto* editor = window->findChild<QPlainTextEdit*>("RichEditArticle");
    const std::string word = bench::common_word().substr(0, 4);
    constexpr int kRounds = 7;
    std::vector<std::vector<double>> key_ms(word.size()), paint_ms(word.size()),
        rating_ms(word.size());
    for (int round = 0; round < kRounds; ++round) {
        input->clear();
        input->setFocus();
        for (std::size_t k = 0; k < word.size(); ++k) {
            const auto start = Clock::now();
            QTest::keyClick(input, word[k]);
            key_ms[k].push_back(ms_since(start));
            list->viewport()->repaint();
            editor->viewport()->repaint();
            paint_ms[k].push_back(ms_since(start));
            rating_ms[k].push_back(
                core_rating_ms(index, store, word.substr(0, k + 1), code_page.folding()));
        }
    }

    std::printf("\n%zu records (%.1f MB), search word \"%s\"\n", records,
                static_cast<double>(std::filesystem::file_size(notes)) / 1e6, word.c_str());
    std::printf(
        "  start-up to first row shown: %.0f ms (first paint %.0f ms); "
        "load + index + rate alone: %.0f ms; ratio %.2f\n",
        median(window_start), median(first_paint), median(core_start),
        median(window_start) / median(core_start));
    std::printf("  %-10s %8s %10s %10s %12s %12s\n", "keystroke", "rows", "key (ms)", "+paint",
                "rating (ms)", "window (ms)");
    for (std::size_t k = 0; k < word.size(); ++k) {
        input->setText(QString::fromStdString(word.substr(0, k + 1)));
        const double key = median(key_ms[k]), rating = median(rating_ms[k]);
        std::printf("  %-10s %8d %10.2f %10.2f %12.2f %12.2f\n", word.substr(0, k + 1).c_str(),
                    list->model()->rowCount(), key, median(paint_ms[k]), rating, key - rating);
    }

    // Saving the shown record after a change, with the search "a" listing it.
    input->setText("a");
    auto* save = window->findChild<QToolButton*>("SpeedButtonSaveArt");
    std::vector<double> save_ms, written_ms, write_ms, index_ms;
    for (int round = 0; round < 5; ++round) {
        time_one_save(*window, *editor, *save, save_ms, written_ms);
        const auto write_start = Clock::now();
        (void)save_store((dir / "copy.pdln").string(), store);
        write_ms.push_back(ms_since(write_start));
        const auto index_start = Clock::now();
        const RecordIndex rebuilt = RecordIndex::build(store, code_page.folding());
        index_ms.push_back(ms_since(index_start));
        if (rebuilt.size() != index.size()) std::fprintf(stderr, "index differs\n");
    }
    std::printf(
        "  save of the shown record: window back after %.0f ms, file written after %.0f ms; "
        "store write alone %.0f ms, index build alone %.0f ms\n",
        median(save_ms), median(written_ms), median(write_ms), median(index_ms));

    window->close();
    window.reset();
    std::filesystem::remove_all(dir);
}

long peak_rss_kb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

long peak_rss_mb() {
    return peak_rss_kb() / 1024;
}

// A store of two records, one of them `lines` empty lines long; the long one is clicked.
void run_long_record(std::size_t lines) {
    const auto dir = std::filesystem::temp_directory_path() / "pindrel-window-bench-long";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    {
        std::ofstream out(dir / "notes.pdln", std::ios::binary);
        out << "~^~^~^~short\r\ntext\r\n~^~^~^~long\r\n";
        constexpr std::size_t kChunk = 100000;
        const std::string empty_lines(kChunk, '\n');
        for (std::size_t done = 0; done < lines; done += kChunk)
            out.write(empty_lines.data(),
                      static_cast<std::streamsize>(std::min(kChunk, lines - done)));
    }
    SilentPrompts prompts;
    QtDesktop desktop;
    WindowSetup setup = window_setup(dir, prompts, desktop);
    auto window = std::make_unique<TForm1>(std::move(setup));
    window->show();
    QApplication::processEvents();
    auto* list = window->findChild<QTableView*>("ListViewHeadLinesRating");
    auto* editor = window->findChild<QPlainTextEdit*>("RichEditArticle");
    const auto start = Clock::now();
    const QRect row = list->visualRect(list->model()->index(1, 1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    const double show = ms_since(start);
    const auto paint_start = Clock::now();
    editor->viewport()->repaint();
    const double paint = ms_since(paint_start);
    // The rest fills in between events: the longest wait an event meets is the window's answer
    // time meanwhile.
    double longest_wait = 0;
    while (editor->isReadOnly()) {
        const auto slice = Clock::now();
        QApplication::processEvents();
        longest_wait = std::max(longest_wait, ms_since(slice));
    }
    const double complete = ms_since(start);
    const auto key_start = Clock::now();
    QTest::keyClick(editor, Qt::Key_X);
    const double key = ms_since(key_start);
    std::printf(
        "\nrecord of %zu lines: first lines shown in %.0f ms (repaint %.1f ms); "
        "complete (%d lines) in %.0f ms, events answered within %.0f ms meanwhile; "
        "keystroke %.1f ms; peak memory %ld MB\n",
        lines, show, paint, editor->document()->blockCount(), complete, longest_wait, key,
        peak_rss_mb());
    window->close();
    window.reset();
    std::filesystem::remove_all(dir);
}

// The peak memory is counted from here on: the kernel's high-water mark goes back to the
// memory held now.
long reset_peak_rss_kb() {
    std::ofstream("/proc/self/clear_refs") << "5";
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

// The yardstick of a pass over a text: memchr over its bytes, looking for a byte it lacks.
double memchr_pass_ms(const std::string& bytes) {
    const auto start = Clock::now();
    const void* found = std::memchr(bytes.data(), '\x01', bytes.size());
    const double ms = ms_since(start);
    if (found) std::fprintf(stderr, "unexpected byte\n");
    return ms;
}

// A notes store in `dir` with a short record and one named "long" whose text is `line`, and the
// window on it, the long record not shown yet.
std::unique_ptr<TForm1> window_on_line(const std::filesystem::path& dir, const std::string& line,
                                       Prompts& prompts, Desktop& desktop) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    {
        std::ofstream out(dir / "notes.pdln", std::ios::binary);
        out << "~^~^~^~short\r\ntext\r\n~^~^~^~long\r\n" << line << "\r\n";
    }
    mark_backups_made(dir);
    auto window = std::make_unique<TForm1>(window_setup(dir, prompts, desktop));
    window->show();
    QApplication::processEvents();
    return window;
}

// Words of a few letters and blanks, `bytes` long, with no line break.
std::string long_line_of_words(std::size_t bytes) {
    static const char* const kWords[] = {"note ", "shell ", "a ",        "kernel ", "meeting ",
                                         "of ",   "list ",  "tomorrow ", "grep "};
    std::string line;
    line.reserve(bytes + 16);
    for (std::size_t n = 0; line.size() < bytes; ++n)
        line += kWords[(n * 7 + n / 9) % std::size(kWords)];
    line.resize(bytes);
    return line;
}

// Showing a record whose text is one line of `bytes` bytes: the search typed until its first part
// is drawn, until it is complete, the longest wait of an event meanwhile, a keystroke at its end, a
// save of the unedited record (which must write nothing), and the peak memory above what the
// window held before; beside a memchr pass over the same bytes and the line's size.
void run_long_line(std::size_t bytes) {
    const auto dir = std::filesystem::temp_directory_path() / "pindrel-window-bench-line";
    SilentPrompts prompts;
    QtDesktop desktop;
    const std::string line = long_line_of_words(bytes);
    auto window = window_on_line(dir, line, prompts, desktop);
    auto* input = window->findChild<QLineEdit*>("EditInput");
    auto* editor = window->findChild<QPlainTextEdit*>("RichEditArticle");
    auto* save = window->findChild<QToolButton*>("SpeedButtonSaveArt");
    const double yardstick = memchr_pass_ms(line);
    const auto stamp = std::filesystem::last_write_time(dir / "notes.pdln");
    const long before_kb = reset_peak_rss_kb();
    const auto start = Clock::now();
    input->setText("long");  // lists it alone, and shows it
    editor->viewport()->repaint();
    const double shown = ms_since(start);
    double longest_wait = 0;
    while (editor->isReadOnly()) {
        const auto slice = Clock::now();
        QApplication::processEvents();
        longest_wait = std::max(longest_wait, ms_since(slice));
    }
    const double complete = ms_since(start);
    const long peak_kb = peak_rss_kb() - before_kb;
    const auto save_start = Clock::now();
    save->click();
    const double save_ms = ms_since(save_start);
    const bool untouched = std::filesystem::last_write_time(dir / "notes.pdln") == stamp;
    editor->moveCursor(QTextCursor::End);
    const auto key_start = Clock::now();
    QTest::keyClick(editor, Qt::Key_X);
    editor->viewport()->repaint();
    const double key = ms_since(key_start);
    std::printf(
        "\nrecord of one line of %.0f MB: shown in %.0f ms, complete in %.0f ms (%d blocks), "
        "events answered within %.0f ms meanwhile; memchr over it %.1f ms; keystroke %.1f ms; "
        "unedited save %.1f ms, %s; peak memory %ld MB above the window's, the line %.0f MB\n",
        static_cast<double>(bytes) / 1e6, shown, complete, editor->document()->blockCount(),
        longest_wait, yardstick, key, save_ms, untouched ? "file untouched" : "FILE WRITTEN",
        peak_kb / 1024, static_cast<double>(bytes) / 1e6);
    window->close();
    window.reset();
    std::filesystem::remove_all(dir);
}

// The marks of "aaa" with "Search Text" in a record of one line of `letters` letters a: the
// search typed until the record is shown with its marks drawn, then a scroll to its start
// drawn; beside a memchr pass over the same bytes.
void run_marks(std::size_t letters) {
    const auto dir = std::filesystem::temp_directory_path() / "pindrel-window-bench-marks";
    SilentPrompts prompts;
    QtDesktop desktop;
    const std::string line(letters, 'a');
    auto window = window_on_line(dir, line, prompts, desktop);
    auto* input = window->findChild<QLineEdit*>("EditInput");
    auto* search_text = window->findChild<QCheckBox*>("CheckBoxArtSearch");
    auto* editor = window->findChild<QPlainTextEdit*>("RichEditArticle");
    search_text->click();
    input->setText("zzz");  // nothing listed
    const double yardstick = memchr_pass_ms(line);
    const long before_kb = reset_peak_rss_kb();
    const auto start = Clock::now();
    input->setText("long aaa");
    while (editor->isReadOnly())
        QApplication::processEvents();
    QApplication::processEvents();
    editor->viewport()->repaint();
    const double shown = ms_since(start);
    const long peak_kb = peak_rss_kb() - before_kb;
    const qsizetype drawn = editor->extraSelections().size();
    const auto scroll_start = Clock::now();
    editor->moveCursor(QTextCursor::Start);
    QApplication::processEvents();
    editor->viewport()->repaint();
    const double scroll = ms_since(scroll_start);
    std::printf(
        "marks of \"aaa\" in one line of %zu letters a: shown and drawn in %.1f ms (%lld marks "
        "drawn), scrolled to the start and drawn in %.1f ms; memchr over it %.3f ms; peak "
        "memory %ld MB above the window's\n",
        letters, shown, static_cast<long long>(drawn), scroll, yardstick, peak_kb / 1024);
    window->close();
    window.reset();
    std::filesystem::remove_all(dir);
}

// The figures bench/targets.sh compares, for the notes store in `store_file`, each a median:
// start-up to the first row against loading, indexing and rating alone; the slowest of four
// keystrokes without and with "Search Text"; the save of the shown record; and the peak memory
// of the whole process, which holds nothing else of the store's size.
int run_targets(const std::string& store_file, int code_page_number, const std::string& word) {
    const auto dir = std::filesystem::temp_directory_path() / "pindrel-window-bench-targets";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::filesystem::copy_file(store_file, dir / "notes.pdln");
    mark_backups_made(dir, code_page_number);
    const CodePage code_page = *CodePage::load(code_page_number);
    std::vector<double> core_start;
    for (int i = 0; i < 3; ++i)
        core_start.push_back(core_startup_ms((dir / "notes.pdln").string(), code_page.folding()));

    SilentPrompts prompts;
    QtDesktop desktop;
    WindowSetup setup = window_setup(dir, prompts, desktop);
    std::vector<double> window_start;
    std::unique_ptr<TForm1> window;
    for (int i = 0; i < 3; ++i) {
        window.reset();
        const auto start = Clock::now();
        window = std::make_unique<TForm1>(setup);
        window_start.push_back(ms_since(start));
        window->show();
        QApplication::processEvents();
    }
    auto* input = window->findChild<QLineEdit*>("EditInput");
    auto* search_text = window->findChild<QCheckBox*>("CheckBoxArtSearch");
    auto* editor = window->findChild<QPlainTextEdit*>("RichEditArticle");
    const QString typed = QString::fromUtf8(word);  // one key a character
    if (window->workspace().code_page().number() != code_page_number)
        std::fprintf(stderr, "code page\n");
    auto slowest_key = [&] {
        std::vector<std::vector<double>> key_ms(typed.size());
        for (int round = 0; round < 5; ++round) {
            input->clear();
            input->setFocus();
            for (qsizetype k = 0; k < typed.size(); ++k) {
                const auto start = Clock::now();
                // A key of another script than ASCII: its text, as a keyboard layout gives it.
                QTest::sendKeyEvent(QTest::Click, input, Qt::Key_unknown, typed.mid(k, 1),
                                    Qt::NoModifier);
                key_ms[k].push_back(ms_since(start));
            }
        }
        if (input->text() != typed) std::fprintf(stderr, "the search box does not hold the word\n");
        double slowest = 0;
        for (const auto& times : key_ms)
            slowest = std::max(slowest, median(times));
        return slowest;
    };
    const double key = slowest_key();
    search_text->click();
    const double key_text = slowest_key();
    search_text->click();

    // A record listed and shown: "a" lists most of a generated store, the word's first letter
    // most of a mixed one.
    input->setText(code_page_number == kDefaultCodePage ? QString("a") : typed.left(1));
    auto* save = window->findChild<QToolButton*>("SpeedButtonSaveArt");
    std::vector<double> save_ms, written_ms;
    for (int round = 0; round < 5; ++round) {
        time_one_save(*window, *editor, *save, save_ms, written_ms);
    }
    std::printf(
        "store_bytes=%llu\nstartup_ms=%.1f\ncore_startup_ms=%.1f\nkey_ms=%.2f\n"
        "key_text_ms=%.2f\nsave_ms=%.1f\nsave_written_ms=%.1f\npeak_kb=%ld\n",
        static_cast<unsigned long long>(std::filesystem::file_size(store_file)),
        median(window_start), median(core_start), key, key_text, median(save_ms),
        median(written_ms), peak_rss_kb());
    window->close();
    window.reset();
    std::filesystem::remove_all(dir);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if ((argc == 3 || argc == 5) && std::string(argv[1]) == "--targets")
        return run_targets(argv[2], argc == 5 ? std::atoi(argv[3]) : kDefaultCodePage,
                           argc == 5 ? argv[4] : bench::common_word().substr(0, 4));
    // --long-line BYTES... and --marks LETTERS... run those cases alone.
    if (argc >= 2 && (std::string(argv[1]) == "--long-line" || std::string(argv[1]) == "--marks")) {
        for (int i = 2; i < argc; ++i) {
            const std::size_t n = std::strtoull(argv[i], nullptr, 10);
            std::string(argv[1]) == "--marks" ? run_marks(n) : run_long_line(n);
        }
        return 0;
    }
    std::vector<std::size_t> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(std::strtoull(argv[i], nullptr, 10));
    if (sizes.empty()) sizes = {100000, 1000000};
    for (std::size_t records : sizes)
        run(records);
    for (std::size_t lines : {1000000, 5000000})
        run_long_record(lines);
    for (std::size_t bytes : {10'000'000, 50'000'000})
        run_long_line(bytes);
    for (std::size_t letters : {20'000, 80'000, 1'000'000, 10'000'000})
        run_marks(letters);
    return 0;
}
