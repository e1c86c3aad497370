// The main window, TForm1. For now it loads the notes file and lists its records' keyword texts
// through the rating with an empty search.
#pragma once

#include <QMainWindow>
#include <string>

#include "app/code_page.h"
#include "search/headline_rows.h"
#include "store/record_index.h"
#include "store/store.h"

class QListView;

namespace pindrel {

class HeadlineListModel;

inline constexpr const char* kWindowTitle = "Pindrel 1.03";

class TForm1 : public QMainWindow {
    Q_OBJECT
  public:
    TForm1(std::string notes_path, CodePage code_page, QWidget* parent = nullptr);
    ~TForm1() override;

    const HeadlineRows& rows() const { return LV_rows; }
    QListView* headlineList() const { return ListViewHeadLinesRating; }

  private:
    void load_notes();
    void reload_SFdb_notes(const std::string& search_text);

    std::string notes_path;
    CodePage code_page;
    Store SFdb_notes;
    RecordIndex SFdb_keys;
    std::vector<std::string> SFin_keys;
    HeadlineRows LV_rows;

    QListView* ListViewHeadLinesRating = nullptr;
    HeadlineListModel* model = nullptr;
};

}  // namespace pindrel
