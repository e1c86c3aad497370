// The search panel (PanelHeadLines): the search box, the "Search Text" box and the headline list
// with its model. The window fills it with the rows of a listing and the row shown, and hears
// from it what the user typed, ticked or chose; the panel holds no rule of the search itself.
#pragma once

#include <QWidget>
#include <memory>

#include "text/code_page.h"
#include "search/headline_rows.h"
#include "store/record_index.h"

class QCheckBox;
class QLineEdit;
class QTableView;

namespace pindrel {

class HeadlineListModel;

class SearchPanel : public QWidget {
    Q_OBJECT
  public:
    explicit SearchPanel(QWidget* parent = nullptr);

    // The search box. Setting its text is no typing: searchTextChanged is not sent.
    QString searchText() const;
    void setSearchText(const QString& text);
    void selectAllSearchText();
    int searchCaret() const;
    void setSearchCaret(int position);
    void focusSearchBox();
    bool textSearchTicked() const;
    // Setting the box is no click: textSearchClicked is not sent.
    void setTextSearchTicked(bool ticked);

    // The listing: the model reads the rows through the index they name, and keeps both for as
    // long as it shows them.
    void setRows(std::shared_ptr<const RecordIndex> index, std::shared_ptr<const HeadlineRows> rows,
                 const CodePage* code_page);
    // Makes row the current and selected one, scrolled into view.
    void selectRow(int row);
    // The first selected row, or -1.
    int selectedRow() const;
    int currentRow() const;
    void focusList();

    // Tasks colour each line by its status and caption the days column.
    void setTaskMode(bool tasks);
    int keywordsColumnWidth() const;
    int daysColumnWidth() const;
    void setColumnWidths(int keywords, int days);
    void setFonts(const QFont& list_font, const QColor& list_text, const QFont& box_font);

  signals:
    // The user changed the search box's text.
    void searchTextChanged();
    void textSearchClicked();
    void rowClicked(int row);
    // A key held down in the list was released (the last release of a repeating key).
    void rowKeyReleased(int row);
    // The current row moved other than by a key (which reports its release instead).
    void currentRowMoved(int row);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void EditInputDblClick();
    void build_search_row();
    void build_list();

    QWidget* PanelInput = nullptr;
    QLineEdit* EditInput = nullptr;
    QCheckBox* CheckBoxArtSearch = nullptr;
    QTableView* ListViewHeadLinesRating = nullptr;
    HeadlineListModel* headline_model = nullptr;
    // A key is held down in the list: the row reached is reported when it is released.
    bool list_key_down = false;
};

}  // namespace pindrel
