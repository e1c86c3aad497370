// The headline list's model: it knows only how many rows there are and reads a row's texts from
// the record index when the view draws it, so rebuilding the list costs one reset.
#pragma once

#include <QAbstractListModel>

#include "app/code_page.h"
#include "search/headline_rows.h"
#include "store/record_index.h"

namespace pindrel {

class HeadlineListModel : public QAbstractListModel {
    Q_OBJECT
  public:
    explicit HeadlineListModel(QObject* parent = nullptr);

    // The model reads through these pointers. Whoever replaces what they point to calls
    // beginRowsChange() before and setRows() after, so views never see half-changed rows.
    void beginRowsChange();
    void setRows(const RecordIndex* index, const HeadlineRows* rows, const CodePage* code_page);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

  private:
    const RecordIndex* index_ = nullptr;
    const HeadlineRows* rows_ = nullptr;
    const CodePage* code_page_ = nullptr;
    bool resetting_ = false;
};

}  // namespace pindrel
