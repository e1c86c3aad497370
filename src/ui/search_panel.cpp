/*
 * Builds the search row and the record table, and turns Qt's events on them into the panel's own
 * signals. A move in the table reaches the window in one of three ways: a click, the release of a
 * key, or a queued change of the current row that is held back while a key is down. The flag
 * list_key_down ties the last two together: eventFilter() sets and clears it, and a handler
 * connected in the constructor reads it. Both parts must be built before they are connected, as
 * the selection model listened to comes with the model that build_list() sets.
 */
#include "ui/search_panel.h"

#include <QCheckBox>
#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

#include "ui/headline_list_model.h"
#include "ui/one_line_validator.h"

namespace pindrel {

SearchPanel::SearchPanel(QWidget* parent) : QWidget(parent) {
    setObjectName("PanelHeadLines");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    build_search_row();
    layout->addWidget(PanelInput);
    build_list();
    layout->addWidget(ListViewHeadLinesRating, 1);

    connect(EditInput, &QLineEdit::textChanged, this, &SearchPanel::searchTextChanged);
    EditInput->installEventFilter(this);
    // Connected to clicked, not toggled: setChecked() emits toggled too, so setTextSearchTicked()
    // would be reported as the user's click.
    connect(CheckBoxArtSearch, &QCheckBox::clicked, this, &SearchPanel::textSearchClicked);
    // The row is read from the selection, not from the index clicked, and a click that leaves
    // nothing selected is not reported.
    connect(ListViewHeadLinesRating, &QTableView::clicked, this, [this] {
        if (const int row = selectedRow(); row >= 0) emit rowClicked(row);
    });
    ListViewHeadLinesRating->installEventFilter(this);
    // Queued: the view finishes its own handling of the press or key first, and the current row
    // is read where it ended up.
    connect(
        ListViewHeadLinesRating->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this] {
            // A row changed by selectRow() arrives here too, since nothing blocks the selection
            // model. With no current index the row sent is -1.
            if (!list_key_down) emit currentRowMoved(currentRow());
        },
        Qt::QueuedConnection);
}

// No layout manages this row: the box takes x 0 to 170 and the tick box starts at 183, so a wider
// box means moving the tick box as well.
void SearchPanel::build_search_row() {
    PanelInput = new QWidget(this);
    PanelInput->setObjectName("PanelInput");
    PanelInput->setFixedHeight(36);
    PanelInput->setMinimumWidth(260);
    EditInput = new QLineEdit(PanelInput);
    EditInput->setObjectName("EditInput");
    EditInput->setGeometry(0, 5, 171, 23);
    EditInput->setToolTip(tr("Search keywords. Double click to clear."));
    EditInput->setAccessibleName(tr("Search"));
    // Copied once, so the description stays when EditInputDblClick() empties the tool tip.
    EditInput->setAccessibleDescription(EditInput->toolTip());
    EditInput->setClearButtonEnabled(false);
    keep_on_one_line(EditInput);
    CheckBoxArtSearch = new QCheckBox(tr("Search Text"), PanelInput);
    CheckBoxArtSearch->setObjectName("CheckBoxArtSearch");
    CheckBoxArtSearch->move(183, 8);
    // With no layout, nothing else gives the tick box the size its translated caption needs.
    CheckBoxArtSearch->adjustSize();
}

void SearchPanel::build_list() {
    ListViewHeadLinesRating = new QTableView(this);
    ListViewHeadLinesRating->setObjectName("ListViewHeadLinesRating");
    ListViewHeadLinesRating->setAccessibleName(tr("Records found"));
    headline_model = new HeadlineListModel(this);
    // Set before the headers are touched: the column sections sized below exist only once the view
    // has a model.
    ListViewHeadLinesRating->setModel(headline_model);
    ListViewHeadLinesRating->setShowGrid(true);
    ListViewHeadLinesRating->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListViewHeadLinesRating->setSelectionMode(QAbstractItemView::SingleSelection);
    ListViewHeadLinesRating->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the list for the next widget instead of stepping from cell to cell.
    ListViewHeadLinesRating->setTabKeyNavigation(false);
    ListViewHeadLinesRating->setWordWrap(false);
    // One fixed row height keeps scrolling a million rows as cheap as scrolling ten.
    QHeaderView* rows = ListViewHeadLinesRating->verticalHeader();
    rows->hide();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    // Keeps the style's own minimum from limiting the row height that setFonts() works out for a
    // small font.
    rows->setMinimumSectionSize(1);
    QHeaderView* columns = ListViewHeadLinesRating->horizontalHeader();
    columns->setStretchLastSection(false);
    columns->setHighlightSections(false);
    columns->setSectionsClickable(false);
    columns->setMinimumSectionSize(0);
    columns->resizeSection(HeadlineListModel::kHiddenColumn, 0);
    columns->setSectionHidden(HeadlineListModel::kHiddenColumn, true);
    columns->resizeSection(HeadlineListModel::kKeywordsColumn, 243);
    columns->resizeSection(HeadlineListModel::kDaysColumn, 78);
    columns->resizeSection(HeadlineListModel::kLastColumn, 100);
    // The selection stays visible when the list loses the focus.
    QPalette palette = ListViewHeadLinesRating->palette();
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    ListViewHeadLinesRating->setPalette(palette);
}

QString SearchPanel::searchText() const {
    return EditInput->text();
}

void SearchPanel::setSearchText(const QString& text) {
    // Blocks the box's signals until the function returns; a textChanged raised meanwhile is
    // dropped, not delivered later.
    const QSignalBlocker quiet(EditInput);
    EditInput->setText(text);
}

void SearchPanel::selectAllSearchText() {
    EditInput->selectAll();
}

int SearchPanel::searchCaret() const {
    return EditInput->cursorPosition();
}

// Pairs with searchCaret() to keep the caret's place across setSearchText(), which leaves it at
// the end of the text.
void SearchPanel::setSearchCaret(int position) {
    EditInput->deselect();
    EditInput->setCursorPosition(position);
}

void SearchPanel::focusSearchBox() {
    EditInput->setFocus(Qt::ShortcutFocusReason);
    EditInput->selectAll();
}

bool SearchPanel::textSearchTicked() const {
    return CheckBoxArtSearch->isChecked();
}

void SearchPanel::setTextSearchTicked(bool ticked) {
    CheckBoxArtSearch->setChecked(ticked);
}

void SearchPanel::setRows(std::shared_ptr<const RecordIndex> index,
                          std::shared_ptr<const HeadlineRows> rows, const CodePage* code_page) {
    headline_model->setRows(std::move(index), std::move(rows), code_page);
}

void SearchPanel::selectRow(int row) {
    // The index must lie in a visible column, because QTableView does not scroll to a cell in a
    // hidden one.
    const QModelIndex item = headline_model->index(row, HeadlineListModel::kKeywordsColumn);
    // The Rows flag widens the selection to the whole row; selectedRow() finds only rows selected
    // in full.
    ListViewHeadLinesRating->selectionModel()->setCurrentIndex(
        item, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    ListViewHeadLinesRating->scrollTo(item);
}

int SearchPanel::selectedRow() const {
    const QModelIndexList selected = ListViewHeadLinesRating->selectionModel()->selectedRows();
    return selected.isEmpty() ? -1 : selected.front().row();
}

// The current row is where the keyboard stands and need not be selected, so this can differ from
// selectedRow(). It is -1 when there is no current index.
int SearchPanel::currentRow() const {
    return ListViewHeadLinesRating->currentIndex().row();
}

void SearchPanel::focusList() {
    ListViewHeadLinesRating->setFocus();
}

void SearchPanel::setTaskMode(bool tasks) {
    headline_model->setTaskMode(tasks);
    // Only switching tasks on changes the width; switching them off leaves the column as it is.
    // Widths to be kept must be set with setColumnWidths() after this call.
    if (tasks)
        ListViewHeadLinesRating->horizontalHeader()->resizeSection(HeadlineListModel::kDaysColumn,
                                                                   90);
}

int SearchPanel::keywordsColumnWidth() const {
    return ListViewHeadLinesRating->horizontalHeader()->sectionSize(
        HeadlineListModel::kKeywordsColumn);
}

int SearchPanel::daysColumnWidth() const {
    return ListViewHeadLinesRating->horizontalHeader()->sectionSize(HeadlineListModel::kDaysColumn);
}

void SearchPanel::setColumnWidths(int keywords, int days) {
    QHeaderView* columns = ListViewHeadLinesRating->horizontalHeader();
    columns->resizeSection(HeadlineListModel::kKeywordsColumn, keywords);
    columns->resizeSection(HeadlineListModel::kDaysColumn, days);
}

void SearchPanel::setFonts(const QFont& list_font, const QColor& list_text, const QFont& box_font) {
    ListViewHeadLinesRating->setFont(list_font);
    QPalette list_palette = ListViewHeadLinesRating->palette();
    // Starting from the view's present palette keeps the inactive highlight colours that
    // build_list() set. The disabled group keeps its own text colour.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        list_palette.setColor(group, QPalette::Text, list_text);
    ListViewHeadLinesRating->setPalette(list_palette);
    headline_model->setTextColour(list_text);
    // Must follow setFont(), as the height is measured in the new font: a font 17 pixels high
    // gives rows of 21.
    ListViewHeadLinesRating->verticalHeader()->setDefaultSectionSize(
        ListViewHeadLinesRating->fontMetrics().height() + 4);
    EditInput->setFont(box_font);
}

void SearchPanel::EditInputDblClick() {
    // Signals are not blocked here, so clearing a box that held text sends searchTextChanged as
    // typing would.
    EditInput->setText(QString());
    EditInput->setToolTip(QString());
}

// Sees the events of the list and the search box before they do. Those of the list are only
// observed and passed on, so the view still moves its selection. Holding Down from row 4 to row 9
// keeps the flag set through the repeats, and the final release reports row 9 once.
bool SearchPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ListViewHeadLinesRating) {
        if (event->type() == QEvent::KeyPress) list_key_down = true;
        // A key that takes the focus away (Tab) is released elsewhere.
        if (event->type() == QEvent::FocusOut) list_key_down = false;
        // A held key repeats; only its final release shows the record reached.
        if (event->type() == QEvent::KeyRelease &&
            !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
            list_key_down = false;
            if (const int row = selectedRow(); row >= 0) emit rowKeyReleased(row);
        }
    }
    // Ctrl+Z and Ctrl+Shift+Z in the search box take back the store's changes, as in the list:
    // the box's own undo of a search typed is not what they are for.
    if (watched == EditInput && event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)) {
            // A line edit would accept this event to claim the keys for its own undo. Ignoring it
            // and keeping it from the box leaves them to the window's shortcuts.
            event->ignore();
            return true;
        }
    }
    if (watched == EditInput && event->type() == QEvent::MouseButtonDblClick) {
        EditInputDblClick();
        // Consumed, so the box does not go on to select a word as it does on a double click.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace pindrel
