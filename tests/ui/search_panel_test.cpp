// The search panel alone: what it tells the window, and a listing it shows that outlives the
// index it was built from.
#include "ui/search_panel.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include "search/rating.h"
#include "support/find_child.h"
#include "support/store_builder.h"

namespace pindrel {
namespace {

// Each test gets a fresh panel with no main window behind it; signal spies stand in for the window
// where a test checks what the panel reports.
class SearchPanelTest : public ::testing::Test {
  protected:
    SearchPanel panel;
    // setRows takes the address of this, so it is a member: a local of list_all would be gone
    // while the panel still shows the rows.
    CodePage code_page = CodePage::latin1();

    SearchPanelTest() {
        // The click test aims at the rectangle of a row, which needs a panel that has a size and
        // is shown.
        panel.resize(400, 300);
        panel.show();
    }
    template <typename T>
    T* find(const char* name) {
        return test::find_child<T>(panel, name);
    }
    QTableView* list() { return find<QTableView>("ListViewHeadLinesRating"); }
    QLineEdit* box() { return find<QLineEdit>("EditInput"); }
    QString cell(int row, int column) {
        return list()->model()->index(row, column).data().toString();
    }

    // Lists every record of the store, in store order.
    void list_all(const Store& store) {
        // Rows name records by their position in this index, so the two go to the panel together;
        // rows made for one index would point at the wrong records of another.
        auto index =
            std::make_shared<const RecordIndex>(RecordIndex::build(store, code_page.folding()));
        auto rows = std::make_shared<HeadlineRows>();
        for (std::uint32_t e = 0; e < index->size(); ++e)
            rows->push_back({e});
        panel.setRows(std::move(index), std::move(rows), &code_page);
    }
};

TEST_F(SearchPanelTest, OnlyTheUsersTypingCountsAsAChangeOfTheSearchText) {
    QSignalSpy changed(&panel, &SearchPanel::searchTextChanged);
    panel.setSearchText("set by the program");
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(panel.searchText(), "set by the program");

    // Emptied first so that the two typed keys alone make up the text; this call too must stay
    // silent, or the count below would be 3.
    panel.setSearchText({});
    QTest::keyClicks(box(), "ab");
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(panel.searchText(), "ab");

    // A double click empties the box, as typing would.
    QTest::mouseDClick(box(), Qt::LeftButton);
    EXPECT_EQ(panel.searchText(), "");
    EXPECT_EQ(changed.count(), 3);
}

TEST_F(SearchPanelTest, TheListingStaysReadableAfterItsBuilderLetsGoOfIt) {
    // The store is a temporary that ends with this statement, so a listing that still leaned on it
    // would read freed memory below.
    list_all(test::StoreBuilder().note("alpha").note("beta").lines());
    // The panel alone keeps the index and rows now.
    ASSERT_EQ(list()->model()->rowCount(), 2);
    EXPECT_EQ(cell(0, 1), "alpha");
    EXPECT_EQ(cell(1, 1), "beta");

    // A second listing replaces the first instead of adding to it: one row, not three.
    list_all(test::StoreBuilder().note("gamma").lines());
    EXPECT_EQ(list()->model()->rowCount(), 1);
    EXPECT_EQ(cell(0, 1), "gamma");
}

TEST_F(SearchPanelTest, TasksColourTheirLinesAndCaptionTheDaysColumn) {
    list_all(test::StoreBuilder()
                 .record(test::task_header("late", 2, 0))
                 .record(test::task_header("due", 0, 12))
                 .lines());
    QAbstractItemModel* model = list()->model();
    EXPECT_EQ(model->headerData(2, Qt::Horizontal).toString(), "");
    // Colour and caption depend on the panel's mode, not on the record alone: the same row has no
    // background until setTaskMode, and the rows are not set again in between.
    EXPECT_FALSE(model->index(0, 1).data(Qt::BackgroundRole).isValid());

    panel.setTaskMode(true);
    EXPECT_EQ(model->headerData(2, Qt::Horizontal).toString(), "Days left");
    EXPECT_EQ(cell(1, 2), "12");
    EXPECT_EQ(model->index(0, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(254, 192, 192));
}

TEST_F(SearchPanelTest, AKeyReportsTheRowItReachesOnlyWhenReleased) {
    list_all(test::StoreBuilder().note("a").note("b").note("c").lines());
    panel.selectRow(0);
    // Delivers whatever selectRow left pending before the spies exist, so that they count the
    // keys' effects alone.
    QCoreApplication::processEvents();
    QSignalSpy moved(&panel, &SearchPanel::currentRowMoved);
    QSignalSpy released(&panel, &SearchPanel::rowKeyReleased);
    list()->setFocus();

    // Two presses without a release act like a held key: the current row goes from 0 through 1 to
    // 2 and nothing is reported on the way.
    QTest::keyPress(list(), Qt::Key_Down);
    QTest::keyPress(list(), Qt::Key_Down);
    QCoreApplication::processEvents();
    EXPECT_EQ(moved.count(), 0);
    EXPECT_EQ(released.count(), 0);

    QTest::keyRelease(list(), Qt::Key_Down);
    ASSERT_EQ(released.count(), 1);
    // The single report carries row 2, where the key was let go, and not row 1, which was only
    // passed.
    EXPECT_EQ(released.front().front().toInt(), 2);
}

TEST_F(SearchPanelTest, AClickReportsTheRowAndAMoveOtherThanByKeyReportsTheCurrentRow) {
    list_all(test::StoreBuilder().note("a").note("b").lines());
    QSignalSpy clicked(&panel, &SearchPanel::rowClicked);
    QSignalSpy moved(&panel, &SearchPanel::currentRowMoved);
    // visualRect answers in the viewport's coordinates, so the click goes to the viewport and not
    // to the table around it.
    const QRect second = list()->visualRect(list()->model()->index(1, 1));
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, second.center());
    QCoreApplication::processEvents();
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.front().front().toInt(), 1);
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.front().front().toInt(), 1);

    QSignalSpy ticked(&panel, &SearchPanel::textSearchClicked);
    QTest::mouseClick(find<QCheckBox>("CheckBoxArtSearch"), Qt::LeftButton);
    EXPECT_EQ(ticked.count(), 1);
    EXPECT_TRUE(panel.textSearchTicked());
}

}  // namespace
}  // namespace pindrel
