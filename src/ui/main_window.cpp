#include "ui/main_window.h"

#include <QListView>

#include "search/rating.h"
#include "store/header_line.h"
#include "store/store_file.h"
#include "ui/headline_list_model.h"

namespace pindrel {

TForm1::TForm1(std::string notes_path_, CodePage code_page_, QWidget* parent)
    : QMainWindow(parent), notes_path(std::move(notes_path_)), code_page(std::move(code_page_)) {
    setWindowTitle(kWindowTitle);
    ListViewHeadLinesRating = new QListView(this);
    ListViewHeadLinesRating->setObjectName("ListViewHeadLinesRating");
    ListViewHeadLinesRating->setUniformItemSizes(true);
    ListViewHeadLinesRating->setEditTriggers(QAbstractItemView::NoEditTriggers);
    model = new HeadlineListModel(this);
    ListViewHeadLinesRating->setModel(model);
    setCentralWidget(ListViewHeadLinesRating);
    resize(480, 600);
    load_notes();
}

TForm1::~TForm1() = default;

void TForm1::load_notes() {
    // A missing or unreadable file leaves the store empty; it then gets its default record.
    load_store(notes_path, SFdb_notes);
    add_default_record_if_empty(SFdb_notes, default_note_record());
    reload_SFdb_notes({});
}

void TForm1::reload_SFdb_notes(const std::string& search_text) {
    model->beginRowsChange();
    add_trailing_empty_line(SFdb_notes);
    SFdb_keys = RecordIndex::build(SFdb_notes, code_page.lower());
    SFin_keys = in_keys_to_SFin_keys(search_text);
    RatingRequest request;
    request.index = &SFdb_keys;
    request.words = &SFin_keys;
    request.store = &SFdb_notes;
    request.lower = &code_page.lower();
    LV_rows = rate_records(request);
    model->setRows(&SFdb_keys, &LV_rows, &code_page);
}

}  // namespace pindrel
