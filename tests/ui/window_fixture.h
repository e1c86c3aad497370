// A main window started in a temporary program folder, with a fixed clock, a chosen screen size
// and prompts that answer from a script and record what they were asked.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "support/file_access_for_tests.h"
#include "support/find_child.h"
#include "support/index_lookups.h"
#include "support/temp_dir.h"
#include "ui/about_box.h"
#include "ui/clipboard.h"
#include "ui/date_picker.h"
#include "ui/desktop.h"
#include "ui/main_window.h"
#include "ui/notifier.h"
#include "ui/prompts.h"

// Readable QString failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace pindrel {

// What the user does with a question box: presses one of its buttons, or Escape (which the box
// turns into the answer it was given for Escape and its close box).
enum class Press { yes, no, cancel, escape };

}  // namespace pindrel

namespace pindrel::test {

class ScriptedPrompts : public Prompts {
  public:
    std::vector<QString> messages;
    std::vector<QString> questions;
    std::deque<Press> answers;  // Escape when the script runs out
    // Called with each question's text while its box is open, before it is answered.
    std::function<void(const QString&)> while_asked;

    void message(QWidget*, const QString& text) override { messages.push_back(text); }
    // Answers only as the real box can: a button it shows, or its Escape answer.
    Answer question(QWidget*, const QString& text, bool with_cancel, Answer escape) override {
        questions.push_back(text);
        // What happens while the box waits for the user (another program's request, say).
        if (while_asked) while_asked(text);
        // A real box runs the event loop while it waits: what was queued behind the user's
        // action (the release of a click, a timer) is handled under it.
        QApplication::processEvents();
        Press press = Press::escape;
        if (!answers.empty()) {
            press = answers.front();
            answers.pop_front();
        }
        switch (press) {
            case Press::yes:
                return Answer::yes;
            case Press::no:
                return Answer::no;
            case Press::cancel:
                if (with_cancel) return Answer::cancel;
                ADD_FAILURE() << "Cancel pressed on a box without it: " << text.toStdString();
                return escape;
            case Press::escape:
                break;
        }
        return escape;
    }
    // File choosers answer from `chosen_files` (nothing, as a cancel, when it runs out) and
    // record what they were asked to show.
    std::deque<std::optional<QString>> chosen_files;
    std::vector<FileChoice> open_choices, save_choices;

    std::optional<QString> open_file(QWidget*, const FileChoice& choice) override {
        open_choices.push_back(choice);
        return next_file();
    }
    std::optional<QString> save_file(QWidget*, const FileChoice& choice) override {
        save_choices.push_back(choice);
        return next_file();
    }
    std::optional<QString> next_file() {
        std::optional<QString> file;
        if (!chosen_files.empty()) {
            file = std::move(chosen_files.front());
            chosen_files.pop_front();
        }
        return file;
    }
    // The font and colour choosers answer from their scripts (a cancel when it runs out) and
    // record the value each opened with.
    std::deque<std::optional<FontSetting>> chosen_fonts;
    std::vector<FontSetting> font_openings;
    std::deque<std::optional<QColor>> chosen_colours;
    std::vector<QColor> colour_openings;
    std::optional<FontSetting> choose_font(QWidget*, const FontSetting& initial) override {
        font_openings.push_back(initial);
        return next(chosen_fonts);
    }
    std::optional<QColor> choose_colour(QWidget*, const QColor& initial) override {
        colour_openings.push_back(initial);
        return next(chosen_colours);
    }
    template <typename T>
    static std::optional<T> next(std::deque<std::optional<T>>& script) {
        if (script.empty()) return {};
        std::optional<T> value = std::move(script.front());
        script.pop_front();
        return value;
    }
    // Progress boxes: each records the text it was opened with and how far the work was at
    // each show. Like the real box, a show takes the events waiting; `while_working` is what
    // the user (or the system) does meanwhile, and `cancel_at_show` the show at which Cancel is
    // pressed (counted from 1 over all boxes): that show and every later one of its box say so.
    std::vector<QString> progress_texts;
    std::vector<Progress> progress_shown;
    std::optional<std::size_t> cancel_at_show;
    std::function<void(const Progress&)> while_working;
    class ScriptedProgressBox : public ProgressBox {
      public:
        explicit ScriptedProgressBox(ScriptedPrompts& prompts) : prompts_(prompts) {}
        bool show(std::size_t done, std::size_t total) override {
            prompts_.progress_shown.push_back({done, total});
            if (prompts_.while_working) prompts_.while_working(prompts_.progress_shown.back());
            QApplication::processEvents();
            if (prompts_.cancel_at_show == prompts_.progress_shown.size()) cancelled_ = true;
            return !cancelled_;
        }

      private:
        ScriptedPrompts& prompts_;
        bool cancelled_ = false;
    };
    std::unique_ptr<ProgressBox> progress(QWidget*, const QString& text) override {
        progress_texts.push_back(text);
        return std::make_unique<ScriptedProgressBox>(*this);
    }
    // The program's own dialogs: recorded, and handed to `while_shown` (the user's actions)
    // instead of waiting for a person.
    std::vector<QString> dialogs;
    std::function<void(QDialog*)> while_shown;
    void show_modal(QDialog* dialog) override {
        dialogs.push_back(dialog->objectName());
        dialog->show();
        if (while_shown) while_shown(dialog);
        dialog->hide();
    }
};

// A clipboard held in memory, that records each content it is given.
class ScriptedClipboard : public Clipboard {
  public:
    std::vector<ClipboardItem> content;
    std::vector<std::vector<ClipboardItem>> given;

    std::vector<ClipboardItem> items() const override { return content; }
    QString text() const override {
        for (const ClipboardItem& item : content)
            if (item.mime_type == kPlainTextType) return QString::fromUtf8(item.data);
        return {};
    }
    void setItems(const std::vector<ClipboardItem>& items) override {
        content = items;
        given.push_back(items);
    }
};

class RecordingDesktop : public Desktop {
  public:
    std::vector<QString> opened;
    bool open(const QString& target) override {
        opened.push_back(target);
        return true;
    }
};

// The desktop's notifications as the session bus gives them: a reminder is taken (or not) some
// time after it was sent, when the test answers; choosing it is the test's `chosen` signal.
class RecordingNotifier : public Notifier {
  public:
    std::vector<Reminder> sent;
    std::vector<std::function<void(bool)>> unanswered;
    int withdrawals = 0;
    void notify(const Reminder& reminder, std::function<void(bool)> taken) override {
        if (withdrawals > 0) return taken(false);
        sent.push_back(reminder);
        unanswered.push_back(std::move(taken));
    }
    // The service's answers to what was sent, in order.
    void answer(bool taken) {
        for (auto& callback : std::exchange(unanswered, {}))
            callback(taken);
    }
    // As the desktop's: nothing is shown after it, and `done` comes on the event loop.
    void withdraw(std::function<void()> done) override {
        ++withdrawals;
        for (auto& callback : std::exchange(unanswered, {}))
            callback(false);
        QTimer::singleShot(0, this, std::move(done));
    }
};

// Wednesday 15 May 2024, 10 in the morning.
inline const Now kFixedNow{make_date(2024, 5, 15), std::chrono::hours(10)};

class WindowTest : public ::testing::Test {
  protected:
    TempDir dir;
    ScriptedPrompts prompts;
    RecordingDesktop desktop;
    ScriptedClipboard clipboard;
    RecordingNotifier notifier;
    DeniedAccess access;  // permissions as another user than root would meet them
    Now now = kFixedNow;
    ScreenSize screen{1280, 1024};
    std::optional<std::size_t> background_write_from;  // the window's own when not set
    std::optional<std::size_t> import_piece_lines;     // the same
    std::string locale_name = "en_US.UTF-8";
    std::unique_ptr<TForm1> window;

    std::string prog_dir() const { return dir.path().string() + "/"; }
    std::string path(std::string_view name) const { return dir.file(name); }
    void write(std::string_view name, std::string_view bytes) { write_bytes(path(name), bytes); }
    std::string read(std::string_view name) const { return read_bytes(path(name)); }

    // Starts the window (its start-up runs) and shows it (its first showing runs).
    TForm1& start() {
        WindowSetup setup;
        setup.workspace.files = locate_files(prog_dir(), true, "", "", path("state"));
        setup.workspace.screen = screen;
        setup.workspace.locale_name = locale_name;
        setup.temp_dir = dir.path().string();
        setup.workspace.clock = [this] { return now; };
        setup.prompts = &prompts;
        setup.desktop = &desktop;
        setup.clipboard = &clipboard;
        setup.notifier = &notifier;
        setup.runtime_dir = dir.path().string() + "/run";
        std::filesystem::create_directories(setup.runtime_dir);
        setup.workspace.file_access = &access;
        if (background_write_from) setup.workspace.background_write_from = *background_write_from;
        if (import_piece_lines) setup.workspace.import_piece_lines = *import_piece_lines;
        window = std::make_unique<TForm1>(std::move(setup));
        window->show();
        // Let the layouts settle as they would before the user's first action.
        QApplication::processEvents();
        return *window;
    }
    void close() {
        window->close();
        window.reset();
    }
    void restart() {
        close();
        start();
    }

    template <typename T>
    T* find(const char* name) const {
        return test::find_child<T>(*window, name);
    }
    QTableView* list() const { return find<QTableView>("ListViewHeadLinesRating"); }
    QLineEdit* search_box() const { return find<QLineEdit>("EditInput"); }
    QLineEdit* keys_field() const { return find<QLineEdit>("EditHeadLinesFull"); }
    QPlainTextEdit* editor() const { return find<QPlainTextEdit>("RichEditArticle"); }

    QString cell(int row, int column) const {
        return list()->model()->index(row, column).data().toString();
    }
    QStringList listed() const {
        QStringList texts;
        for (int r = 0; r < list()->model()->rowCount(); ++r)
            texts << cell(r, 1);
        return texts;
    }
    QColor row_background(int row) const {
        return list()->model()->index(row, 1).data(Qt::BackgroundRole).value<QColor>();
    }

    void type_search(const QString& text) { QTest::keyClicks(search_box(), text); }
    void click_row(int row) {
        const QRect rect = list()->visualRect(list()->model()->index(row, 1));
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, rect.center());
    }
    void click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Clicks the listed line with these keywords.
    void click_row(const QString& keys) {
        const int row = static_cast<int>(listed().indexOf(keys));
        ASSERT_GE(row, 0) << keys.toStdString();
        click_row(row);
    }
    void click(const char* button) { click(find<QToolButton>(button)); }
    void trigger(const char* menu_item) { find<QAction>(menu_item)->trigger(); }
    // The user's edits: typed at the cursor, or the whole text replaced.
    void type_keys(const QString& text) {
        keys_field()->selectAll();
        QTest::keyClicks(keys_field(), text);
    }
    void type_text(const QString& text) {
        editor()->selectAll();
        editor()->insertPlainText(text);
    }
    // The user picks a date in a picker's calendar (or just closes it).
    static void pick(DatePicker* picker, QDate date) {
        picker->setDate(date);
        emit picker->calendarClosed();
    }
    // The row selected in the list, as the user sees it.
    std::size_t selected_row() const {
        return static_cast<std::size_t>(list()->currentIndex().row());
    }
    // The keyword text of the record shown, as stored; empty when none is.
    std::string shown_keys() const {
        const auto shown = window->workspace().shown();
        return shown ? shown->keys : std::string();
    }
    // The listed rows in their nine-item comma text form.
    std::vector<std::string> packed_rows() const {
        const Workspace& ws = window->workspace();
        std::vector<std::string> packed;
        for (HeadlineRow row : *ws.rows())
            packed.push_back(pack_headline_row(*ws.index(), row));
        return packed;
    }
    // The window's width with the task panel, whichever mode it is in.
    int full_width() const {
        return full_width_of_window(window->width(), static_cast<int>(window->workspace().mode()));
    }
    // A store file from its last header line on: where a save or Add puts the record.
    std::string last_record(std::string_view name) const {
        const std::string file = read(name);
        return file.substr(file.rfind("~^~^~^~"));
    }
    // Whether something is marked unsaved: the Save button, File > Save, the window's state and
    // the editor's own mark always agree.
    bool save_enabled() const {
        const bool button = find<QToolButton>("SpeedButtonSaveArt")->isEnabled();
        EXPECT_EQ(button, find<QAction>("MenuSave")->isEnabled());
        EXPECT_EQ(button, window->workspace().unsaved());
        EXPECT_EQ(button, editor()->document()->isModified());
        return button;
    }
};

}  // namespace pindrel::test
