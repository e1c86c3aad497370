// What a screen reader meets in tasks mode: a task row reads its keywords, its days left and its
// colour, the swatch the colour it shows, the columns their captions; the filters are checked
// buttons, the one in force checked, and choosing one is read out; and no date picker's calendar
// exists, or claims the focus, before the user opens it.
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCalendarWidget>
#include <QItemSelectionModel>
#include <QLabel>
#include <QSignalSpy>

#include "ui/status_words.h"
#include "window_fixture.h"

namespace pindrel {
namespace {

using test::WindowTest;

QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// Today is 15 May 2024: one task of each colour, and the counts one and many.
class ReadTasks : public WindowTest {
  protected:
    void SetUp() override {
        write("pdl.ini", "[Misc]\ntask_mode=1\n");
        write("tasks.pdlt",
              "~^~^~^~pay rent~-~-~-~20240515,,,7,3,1,1,0,2,0,,,,,,\r\nbank\r\n"
              "~^~^~^~renew passport~-~-~-~20240516,,,5,2,1,1,0,2,1,,,,,,\r\n"
              "~^~^~^~file taxes~-~-~-~20240520,,,7,2,1,0,0,1,5,,,,,,\r\n"
              "~^~^~^~water plants~-~-~-~20240614,,,10,1,0,0,0,0,30,,,,,,\r\n"
              "~^~^~^~old report~-~-~-~20240518,,,5,2,0,0,1,3,3,,,,,,\r\n");
        write("notes.pdln", "~^~^~^~recipe pancakes\r\nflour\r\n");
        start();
    }

    // The names of a row's cells as the list's accessible table gives them, the empty ones
    // left out, between commas: what a reader reads of the row.
    QString spoken_row(int row) const {
        QAccessibleTableInterface* table = accessible(list())->tableInterface();
        QStringList names;
        for (int c = 0; c < table->columnCount(); ++c) {
            const QString name = table->cellAt(row, c)->text(QAccessible::Name);
            if (!name.isEmpty()) names << name;
        }
        return names.join(", ");
    }
    int row_of(const QString& keys) const { return static_cast<int>(listed().indexOf(keys)); }
    QStringList column_headers() const {
        QAccessibleInterface* table = accessible(list());
        QStringList names;
        for (int i = 0; i < table->childCount(); ++i)
            if (QAccessibleInterface* child = table->child(i);
                child->role() == QAccessible::ColumnHeader)
                names << child->text(QAccessible::Name);
        return names;
    }
    QString swatch_name() const {
        return accessible(find<QLabel>("LabelStatus_by_color"))->text(QAccessible::Name);
    }
    QToolButton* filter_button(Filter filter) const {
        static const char* const names[] = {"SpeedButtonW", "SpeedButtonY", "SpeedButtonR",
                                            "SpeedButtong", "SpeedButtonAll"};
        return find<QToolButton>(names[static_cast<int>(filter)]);
    }
    // Exactly the button of the filter in force is checked, and read as checked; every one is
    // there to press.
    void expect_filter_checked(Filter filter) const {
        EXPECT_EQ(window->workspace().filter(), filter);
        for (Filter f : {Filter::white, Filter::yellow, Filter::red, Filter::green, Filter::all}) {
            QToolButton* button = filter_button(f);
            SCOPED_TRACE(button->objectName().toStdString());
            EXPECT_TRUE(button->isEnabled());
            EXPECT_EQ(button->isChecked(), f == filter);
            QAccessibleInterface* a = accessible(button);
            EXPECT_TRUE(a->state().checkable);
            EXPECT_EQ(static_cast<bool>(a->state().checked), f == filter);
        }
    }
    QWidget* announcer() const { return find<QWidget>("Announcer"); }
};

TEST_F(ReadTasks, EachTaskRowReadsItsDaysLeftAndItsColour) {
    const struct {
        const char* keys;
        const char* spoken;
    } cases[] = {
        {"pay rent", "pay rent, 0 days left, red"},
        {"renew passport", "renew passport, 1 day left, red"},
        {"file taxes", "file taxes, 5 days left, yellow"},
        {"water plants", "water plants, 30 days left, white"},
        {"old report", "old report, completed, green"},
    };
    ASSERT_EQ(list()->model()->rowCount(), 5);
    for (const auto& c : cases) {
        const int row = row_of(c.keys);
        ASSERT_GE(row, 0) << c.keys;
        EXPECT_EQ(spoken_row(row), c.spoken);
    }
    // The list shows what it showed: the count, and no word in the empty column.
    EXPECT_EQ(cell(row_of("file taxes"), 2), "5");
    EXPECT_EQ(cell(row_of("file taxes"), 3), "");

    // A note has neither. (A window of its own: with no reader listening, the list's accessible
    // table keeps the cells it made before the switch.)
    close();
    write("pdl.ini", "[Misc]\ntask_mode=0\n");
    start();
    EXPECT_EQ(spoken_row(0), "recipe pancakes");
}

TEST(StatusWords, EveryColourAndCountInWords) {
    const std::pair<StatusColour, const char*> colours[] = {{StatusColour::window, "white"},
                                                            {StatusColour::yellow, "yellow"},
                                                            {StatusColour::red, "red"},
                                                            {StatusColour::green, "green"}};
    for (const auto& [colour, word] : colours)
        EXPECT_EQ(status_colour_word(colour), word);
    const std::pair<const char*, const char*> counts[] = {{"0", "0 days left"},
                                                          {"1", "1 day left"},
                                                          {"2", "2 days left"},
                                                          {"999", "999 days left"},
                                                          {"", ""},
                                                          {"completed", "completed"}};
    for (const auto& [days, words] : counts)
        EXPECT_EQ(days_left_words(days), words) << days;
}

TEST_F(ReadTasks, TheSwatchReadsTheColourItShows) {
    const std::pair<const char*, const char*> cases[] = {
        {"pay rent", "Status by color: red"},
        {"file taxes", "Status by color: yellow"},
        {"water plants", "Status by color: white"},
        {"old report", "Status by color: green"},
    };
    for (const auto& [keys, name] : cases) {
        click_row(keys);
        EXPECT_EQ(swatch_name(), name) << keys;
    }
    // Ticked done, the red task turns green, and its swatch says so at once.
    click_row("pay rent");
    click(find<QCheckBox>("CheckBoxDone"));
    EXPECT_EQ(swatch_name(), "Status by color: green");
}

// The lines between the panel's sections are drawing, not controls: a reader would read each as
// a frame named after the panel's title.
TEST_F(ReadTasks, TheTaskPanelsSeparatorsAreNotReadOut) {
    QStringList titled;
    int frames = 0;
    const std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
        if (node->text(QAccessible::Name) == "Task options") titled << node->object()->objectName();
        frames += node->role() == QAccessible::Border;
        for (int i = 0; i < node->childCount(); ++i)
            walk(node->child(i));
    };
    walk(accessible(find<QWidget>("PanelTaskOpt")));
    EXPECT_EQ(titled, QStringList{"GroupBox1"});
    EXPECT_EQ(frames, 0);
}

TEST_F(ReadTasks, TheColumnsAreNamedForAReader) {
    EXPECT_EQ(column_headers(), (QStringList{"", "Keywords", "Days left", "Colour"}));
    // Only the caption a reader needs is shown: the colour's column has none on screen.
    EXPECT_EQ(list()->model()->headerData(3, Qt::Horizontal).toString(), "");
    click("SpeedButtonNotes_Tasks");
    EXPECT_EQ(column_headers(), (QStringList{"", "Keywords", "", ""}));
    click("SpeedButtonNotes_Tasks");
    EXPECT_EQ(column_headers(), (QStringList{"", "Keywords", "Days left", "Colour"}));
}

TEST_F(ReadTasks, TheFilterInForceIsTheOneCheckedAfterEveryWayOfChoosingIt) {
    window->activateWindow();
    expect_filter_checked(Filter::all);
    const auto shortcut = [this](Qt::Key key) {
        return [this, key] { QTest::keyClick(window.get(), key, Qt::ControlModifier); };
    };
    const auto press = [this](Filter filter) {
        return [this, filter] { click(filter_button(filter)); };
    };
    // A reader's tool toggles the button instead of clicking it.
    const auto toggle = [this](Filter filter) {
        return [this, filter] {
            QAccessibleActionInterface* actions =
                accessible(filter_button(filter))->actionInterface();
            ASSERT_TRUE(
                actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
            actions->doAction(QAccessibleActionInterface::toggleAction());
        };
    };
    const struct {
        const char* what;
        std::function<void()> act;
        Filter in_force;
    } steps[] = {
        {"click yellow", press(Filter::yellow), Filter::yellow},
        {"Ctrl+3", shortcut(Qt::Key_3), Filter::red},
        {"Ctrl+3 again", shortcut(Qt::Key_3), Filter::red},
        {"click red, in force", press(Filter::red), Filter::red},
        {"Ctrl+1", shortcut(Qt::Key_1), Filter::white},
        {"toggle green", toggle(Filter::green), Filter::green},
        {"toggle green, in force", toggle(Filter::green), Filter::green},
        {"Ctrl+5", shortcut(Qt::Key_5), Filter::all},
        {"Ctrl+4", shortcut(Qt::Key_4), Filter::green},
        {"switch to notes and back",
         [this] {
             click("SpeedButtonNotes_Tasks");
             click("SpeedButtonNotes_Tasks");
         },
         Filter::green},
        {"add a task",
         [this] {
             type_keys("gym");
             click("SpeedButtonAdd");
         },
         Filter::all},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        expect_filter_checked(step.in_force);
    }
}

TEST_F(ReadTasks, ChoosingAFilterIsReadOutWhereverTheFocusIs) {
    int shown = 0;
    struct ShowCounter : QObject {
        int* count;
        explicit ShowCounter(int* c) : count(c) {}
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Show) ++*count;
            return false;
        }
    } counter(&shown);
    QWidget* told = announcer();
    told->installEventFilter(&counter);
    // What a reader hears of it: a notification, which it reads out as it appears.
    EXPECT_EQ(accessible(told)->role(), QAccessible::Notification);
    EXPECT_EQ(told->focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(told->isVisible());  // nothing was chosen yet

    window->activateWindow();
    search_box()->setFocus();
    QTest::keyClick(window.get(), Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(told->isVisible());
    EXPECT_EQ(accessible(told)->text(QAccessible::Name), "Red tasks");
    // Chosen again, it is told again: the user hears the key did something.
    QTest::keyClick(window.get(), Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(shown, 2);
    click(filter_button(Filter::all));
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(accessible(told)->text(QAccessible::Name), "All tasks");
    // Adding a task puts all tasks in force: told, as the filter changed.
    click(filter_button(Filter::yellow));
    type_keys("gym");
    click("SpeedButtonAdd");
    EXPECT_EQ(shown, 5);
    EXPECT_EQ(accessible(told)->text(QAccessible::Name), "All tasks");
    // Switching modes changes no filter: nothing is told.
    click("SpeedButtonNotes_Tasks");
    click("SpeedButtonNotes_Tasks");
    EXPECT_EQ(shown, 5);
}

// The calendar's day grid moves with every date set in its picker, and a grid that moves its
// current day tells a screen reader the focus went there.
TEST_F(ReadTasks, NoCalendarExistsOrClaimsTheFocusBeforeItIsOpened) {
    const QList<DatePicker*> pickers = window->findChildren<DatePicker*>();
    ASSERT_EQ(pickers.size(), 3);
    for (const char* keys : {"file taxes", "old report", "pay rent"})
        click_row(keys);
    for (DatePicker* picker : pickers) {
        SCOPED_TRACE(picker->objectName().toStdString());
        EXPECT_EQ(picker->openedCalendar(), nullptr);
        EXPECT_TRUE(picker->findChildren<QCalendarWidget*>().isEmpty());
    }
    EXPECT_EQ(QApplication::focusWidget(), list());

    // The user opens the completion date's calendar with its arrow, and closes it.
    auto* completed = find<DatePicker>("DateTimePickerCompleted");
    QSignalSpy closed(completed, &DatePicker::calendarClosed);
    QTest::mouseClick(completed, Qt::LeftButton, {},
                      QPoint(completed->width() - 6, completed->height() / 2));
    QWidget* popup = completed->openedCalendar();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    auto* grid = popup->findChild<QAbstractItemView*>();
    ASSERT_NE(grid, nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(closed.count(), 1);

    // Closed, its grid keeps still while other tasks are shown (the calendar closing counts as
    // an edit of the task, which the user drops)...
    QSignalSpy moved(grid->selectionModel(), &QItemSelectionModel::currentChanged);
    prompts.answers = {Press::no};
    for (const char* keys : {"file taxes", "water plants"})
        click_row(keys);
    EXPECT_EQ(moved.count(), 0);
    EXPECT_EQ(shown_keys(), "water plants");
    EXPECT_EQ(prompts.questions.size(), 1u);
    EXPECT_FALSE(popup->isAncestorOf(QApplication::focusWidget()));
    // ...and opened again, it stands on the shown task's date.
    QTest::mouseClick(completed, Qt::LeftButton, {},
                      QPoint(completed->width() - 6, completed->height() / 2));
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(completed->calendarWidget()->selectedDate(), QDate(2024, 6, 14));
    EXPECT_EQ(grid->currentIndex().data().toInt(), 14);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(closed.count(), 2);
}

}  // namespace
}  // namespace pindrel
