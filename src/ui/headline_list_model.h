// The headline list's model: it knows only how many rows there are and reads a row's texts and
// colour from the record index when the view draws it, so rebuilding the list costs one reset
// and no per-row objects. Columns: 0 never shown, 1 the keyword text, 2 the days left (tasks),
// 3 empty. A screen reader reads a task row as its keywords, its days left in words and its
// colour (which the empty column gives it).
#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <memory>

#include "text/code_page.h"
#include "search/headline_rows.h"
#include "store/record_index.h"
#include "tasks/task_status.h"

namespace pindrel {

class HeadlineListModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum Column { kHiddenColumn = 0, kKeywordsColumn = 1, kDaysColumn = 2, kLastColumn = 3 };

    explicit HeadlineListModel(QObject* parent = nullptr);

    // Replaces the rows in one reset. The model keeps the rows and the index they name for as
    // long as it shows them, so whoever built them may build the next ones meanwhile.
    void setRows(std::shared_ptr<const RecordIndex> index, std::shared_ptr<const HeadlineRows> rows,
                 const CodePage* code_page);

    // Tasks mode colours each line by its status and captions the third column.
    void setTaskMode(bool task_mode);
    // The list font's colour: the text's, wherever it reads well on the line's background.
    void setTextColour(const QColor& colour);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The texts of row i's columns, empty beyond the rows.
    QString ListViewHeadLinesRatingData(int row, int column) const;
    // The background of row i in tasks mode: its status colour, or the window colour.
    QColor ListViewHeadLinesRatingCustomDrawItem(int row) const;
    // What a screen reader reads for a cell of row i in tasks mode: the days left in words, the
    // colour's name in the last column; empty where it reads the cell's text.
    QString spokenTaskText(int row, int column) const;

  private:
    StatusColour row_status(int row) const;

    std::shared_ptr<const RecordIndex> index_;
    std::shared_ptr<const HeadlineRows> rows_;
    const CodePage* code_page_ = nullptr;
    bool task_mode_ = false;
    QColor text_colour_ = Qt::black;
};

}  // namespace pindrel
