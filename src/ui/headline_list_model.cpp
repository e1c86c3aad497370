/*
 * Serves the headline table's cells on demand from a shared record index and a list of rows.
 * data() sends each role to a helper that looks the row up again, so no text or colour is cached
 * here. Task mode decides whether status colours, spoken texts and the days caption are given out.
 * The setters tell the views what changed, by a reset for new rows and by change signals for the
 * rest.
 */
#include "ui/headline_list_model.h"

#include <QGuiApplication>
#include <QPalette>

#include "tasks/task_panel_fill.h"
#include "ui/status_colours.h"
#include "ui/status_words.h"
#include "ui/text_codec.h"

namespace pindrel {

HeadlineListModel::HeadlineListModel(QObject* parent) : QAbstractTableModel(parent) {}

// The three belong together, as rows are looked up in this index and decoded with this code page.
// The code page is held by plain pointer, so it must outlive its use here. Null rows make an empty
// table.
void HeadlineListModel::setRows(std::shared_ptr<const RecordIndex> index,
                                std::shared_ptr<const HeadlineRows> rows,
                                const CodePage* code_page) {
    beginResetModel();
    index_ = std::move(index);
    rows_ = std::move(rows);
    code_page_ = code_page;
    endResetModel();
}

void HeadlineListModel::setTaskMode(bool task_mode) {
    if (task_mode_ == task_mode) return;
    task_mode_ = task_mode;
    emit headerDataChanged(Qt::Horizontal, kDaysColumn, kLastColumn);
    // Without rows the bottom corner would be row -1, which is no valid index.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, kLastColumn),
                         {Qt::BackgroundRole, Qt::AccessibleTextRole});
}

int HeadlineListModel::rowCount(const QModelIndex& parent) const {
    // A table's cells have no children, so any valid parent has no rows.
    if (parent.isValid() || !rows_) return 0;
    return static_cast<int>(rows_->size());
}

int HeadlineListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kLastColumn + 1;
}

void HeadlineListModel::setTextColour(const QColor& colour) {
    if (colour == text_colour_) return;
    text_colour_ = colour;
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, kLastColumn), {Qt::ForegroundRole});
}

QString HeadlineListModel::ListViewHeadLinesRatingData(int row, int column) const {
    if (row < 0 || row >= rowCount()) return {};
    const HeadlineRow r = (*rows_)[static_cast<std::size_t>(row)];
    switch (column) {
        case kKeywordsColumn:
            return to_qstring(row_keywords(*index_, r), *code_page_);
        case kDaysColumn: {
            // A done task's word is the window's to translate; a count is a number anywhere.
            const std::string_view days = row_days_text(*index_, r);
            // Compared before decoding, while the text is still the core's own marker.
            if (days == kCompletedDaysText) return tr("completed");
            return to_qstring(days, *code_page_);
        }
        default:
            return {};
    }
}

QColor HeadlineListModel::ListViewHeadLinesRatingCustomDrawItem(int row) const {
    // The base colour serves rows out of range and is also handed to status_qcolour() along with
    // the status.
    const QColor window = QGuiApplication::palette().color(QPalette::Base);
    if (row < 0 || row >= rowCount()) return window;
    return status_qcolour(row_status(row), window);
}

// Does not check the row; callers must have done so, and rows_ must be set.
StatusColour HeadlineListModel::row_status(int row) const {
    const HeadlineRow r = (*rows_)[static_cast<std::size_t>(row)];
    return status_colour_of_options(row_task_options(*index_, r));
}

QString HeadlineListModel::spokenTaskText(int row, int column) const {
    if (row < 0 || row >= rowCount()) return {};
    // Built from the text the cell shows, so a completed task arrives here as the translated word.
    if (column == kDaysColumn) return days_left_words(ListViewHeadLinesRatingData(row, column));
    if (column == kLastColumn) return status_colour_word(row_status(row));
    return {};
}

QVariant HeadlineListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    if (role == Qt::DisplayRole) return ListViewHeadLinesRatingData(index.row(), index.column());
    if (role == Qt::AccessibleTextRole && task_mode_) {
        const QString spoken = spokenTaskText(index.row(), index.column());
        if (!spoken.isEmpty()) return spoken;
        // An invalid value, not an empty string, says that there is no special spoken text, as for
        // the keywords.
        return {};
    }
    // Notes are drawn with the default background.
    if (role == Qt::BackgroundRole && task_mode_)
        return ListViewHeadLinesRatingCustomDrawItem(index.row());
    if (role == Qt::ForegroundRole) {
        // This has to be the same background the row is painted with, or the text colour would be
        // fitted to the wrong one.
        const QColor background = task_mode_ ? ListViewHeadLinesRatingCustomDrawItem(index.row())
                                             : QGuiApplication::palette().color(QPalette::Base);
        return readable_on(background, text_colour_);
    }
    return {};
}

QVariant HeadlineListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) return {};
    // The last column shows no caption; a screen reader, which hears the colour there, names it.
    if (role == Qt::AccessibleTextRole && section == kLastColumn && task_mode_) return tr("Colour");
    if (role != Qt::DisplayRole) return {};
    if (section == kKeywordsColumn) return tr("Keywords");
    if (section == kDaysColumn && task_mode_) return tr("Days left");
    // Reached by the hidden and last columns, and by the days column outside task mode: their
    // captions are blank.
    return QString();
}

}  // namespace pindrel
