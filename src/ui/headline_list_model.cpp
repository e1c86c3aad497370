#include "ui/headline_list_model.h"

#include "ui/text_codec.h"

namespace pindrel {

HeadlineListModel::HeadlineListModel(QObject* parent) : QAbstractListModel(parent) {}

void HeadlineListModel::beginRowsChange() {
    if (resetting_) return;
    beginResetModel();
    resetting_ = true;
}

void HeadlineListModel::setRows(const RecordIndex* index, const HeadlineRows* rows,
                                const CodePage* code_page) {
    beginRowsChange();
    index_ = index;
    rows_ = rows;
    code_page_ = code_page;
    resetting_ = false;
    endResetModel();
}

int HeadlineListModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || !rows_) return 0;
    return static_cast<int>(rows_->size());
}

QVariant HeadlineListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !rows_ || index.row() >= rowCount() || role != Qt::DisplayRole)
        return {};
    const HeadlineRow row = (*rows_)[static_cast<std::size_t>(index.row())];
    return to_qstring(row_keywords(*index_, row), *code_page_);
}

}  // namespace pindrel
