// Listing and showing records: the reloads, the re-rating, the headline list's handlers, the
// search box, the "Search Text" box, the colour filters and the record display.
#include <QButtonGroup>
#include <QToolButton>

#include "search/rating.h"
#include "search/record_display.h"
#include "search/search_box.h"
#include "tasks/recurrence.h"
#include "ui/main_window.h"
#include "ui/record_editor.h"
#include "ui/search_panel.h"
#include "ui/task_panel.h"

namespace pindrel {

std::vector<std::string> TForm1::packedRows() const {
    std::vector<std::string> packed;
    packed.reserve(LV_rows->size());
    for (HeadlineRow row : *LV_rows)
        packed.push_back(pack_headline_row(*SFdb_keys, row));
    return packed;
}

std::string TForm1::search_box_bytes() const {
    return bytes_of(PanelHeadLines->searchText());
}

void TForm1::set_search_box(const std::string& text) {
    PanelHeadLines->setSearchText(text_of(text));
    current().search_text = text;
}

void TForm1::set_caption() {
    setWindowTitle(QString(kWindowTitle) + "      " + QString::fromStdString(current().path));
}

void TForm1::relist(Index index, const std::string& search_text, const RowToShow& show,
                    const std::string& shift_header) {
    if (index == Index::rebuilt) reload_current_index(shift_header);
    list_and_show(search_text, show);
}

void TForm1::relist(const StoreEdit& edit, const std::string& search_text, const RowToShow& show,
                    const std::string& shift_header) {
    pass_edit_to_index(edit, shift_header);
    list_and_show(search_text, show);
}

void TForm1::list_and_show(const std::string& search_text, const RowToShow& show) {
    SFin_keys = in_keys_to_SFin_keys(search_text);
    rerate_ListViewHeadLines();
    show_row(show);
}

void TForm1::show_row(const RowToShow& show) {
    if (show.keys) {
        if (const auto row = row_of_keys(*LV_rows, *SFdb_keys, *show.keys))
            return select_ListViewHeadLinesRating_by_LV_ind(*row);
    }
    if (show.first_otherwise && !LV_rows->empty()) select_ListViewHeadLinesRating_by_LV_ind(0);
}

void TForm1::reload_current_index(const std::string& shift_header) {
    set_caption();
    StoreSlot& slot = current();
    add_trailing_empty_line(slot.store);
    // The remembered rating holds the old index; let it go before the new one is built.
    rating_memory.forget();
    SFdb_keys = std::make_shared<RecordIndex>(
        slot.kind.tasks ? RecordIndex::build(slot.store, code_page.folding(), shift_header,
                                             shift_one_task_hook(setup_.clock()))
                        : RecordIndex::build(slot.store, code_page.folding()));
}

void TForm1::pass_edit_to_index(const StoreEdit& edit, const std::string& shift_header) {
    // A header indexed as the recurrence step rewrites it is not the store's line: only a
    // rebuild indexes it, or takes it back.
    if (!shift_header.empty() || SFdb_keys->holds_shifted_entry())
        return reload_current_index(shift_header);
    set_caption();
    StoreSlot& slot = current();
    add_trailing_empty_line(slot.store);
    rating_memory.forget();  // it remembers entries of the index as it was
    if (edit.removed) SFdb_keys->erase_lines(edit.removed->first, edit.removed->last);
    SFdb_keys->index_appended_lines(slot.store, edit.appended_from, code_page.folding());
}

void TForm1::rerate_ListViewHeadLines() {
    RatingRequest request;
    request.index = SFdb_keys.get();
    request.words = &SFin_keys;
    request.task_mode = tasks_mode();
    request.filter_color = filter_color;
    request.search_text = PanelHeadLines->textSearchTicked();
    request.store = &current().store;
    request.folding = &code_page.folding();
    request.shared_index = SFdb_keys;
    LV_rows = std::make_shared<const HeadlineRows>(rate_records(request, &rating_memory));
    PanelHeadLines->setRows(SFdb_keys, LV_rows, &code_page);
    PanelTaskOpt->setTaskListed(!LV_rows->empty());
    // The shown record leaves the screen, and with it any change not saved.
    record_shown = false;
    PanelArticle->clearRecord();
    reset_all_modified_to_false();
}

void TForm1::select_ListViewHeadLinesRating_by_LV_ind(std::size_t i) {
    LV_ind = i;
    if (i < LV_rows->size()) {
        const HeadlineRow row = (*LV_rows)[i];
        shown_keys = std::string(row_keywords(*SFdb_keys, row));
        SFdb_keys_ind = entry_index_of_keys(*SFdb_keys, shown_keys);
        if (tasks_mode()) fill_task_panel(row_task_options(*SFdb_keys, row));
        const std::string text =
            join_editor_lines(record_text_lines(current().store, row_header_line(*SFdb_keys, row)));
        PanelArticle->showRecord(shown_keys, text,
                                 PanelHeadLines->textSearchTicked()
                                     ? highlight_ranges(text, SFin_keys, code_page.folding())
                                     : std::vector<TextRange>{});
        record_shown = true;
        PanelHeadLines->selectRow(static_cast<int>(i));
    }
    reset_all_modified_to_false();
}

void TForm1::ListViewHeadLinesRatingClick(int row) {
    show_chosen_row(row);
}

void TForm1::ListViewHeadLinesRatingKeyUp(int row) {
    if (static_cast<std::size_t>(row) != LV_ind) show_chosen_row(row);
}

void TForm1::ListViewHeadLinesRatingCurrentChanged(int row) {
    // However the current row moved (a right-click, a press released on another line), the
    // record shown is the row selected.
    if (row < 0 || (record_shown && static_cast<std::size_t>(row) == LV_ind)) return;
    show_chosen_row(row);
}

void TForm1::show_chosen_row(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= LV_rows->size()) return;
    // Taken before the ask-or-autosave step, whose save may move the rows.
    const std::string keys(row_keywords(*SFdb_keys, (*LV_rows)[static_cast<std::size_t>(row)]));
    autosave_or_MessageDlg();
    select_ListViewHeadLinesRating_by_LV_ind(SF_lv_ind_by_keys(*LV_rows, *SFdb_keys, keys));
}

void TForm1::EditInputChange() {
    // A save puts the search text back fully selected; the user is typing in the box, so the
    // caret goes back where it was and the next key does not replace the text.
    const int caret = PanelHeadLines->searchCaret();
    autosave_or_MessageDlg();
    PanelHeadLines->setSearchCaret(caret);
    const SearchBoxText box = search_box_text(search_box_bytes());
    if (box.comma_removed) {
        PanelHeadLines->setSearchText(text_of(box.text));
        PanelHeadLines->setSearchCaret(static_cast<int>(PanelHeadLines->searchText().size()));
    }
    current().search_text = box.text;
    relist(Index::kept, box.text, first_row());
}

void TForm1::CheckBoxArtSearchClick() {
    // Rebuilding the list drops the shown record's changes; ask first, as the search box does.
    autosave_or_MessageDlg();
    relist(Index::kept, current().search_text, first_row());
}

QAbstractButton* TForm1::filter_button(int value) const {
    QAbstractButton* button = filter_buttons->button(value);
    return button ? button : filter_buttons->button(kAllColours);
}

void TForm1::enable_all_Button_wyrga() {
    for (QAbstractButton* b : filter_buttons->buttons())
        b->setEnabled(true);
}

void TForm1::filter_button_clicked(int value) {
    autosave_or_MessageDlg();
    filter_color = value;
    enable_all_Button_wyrga();
    filter_button(value)->setEnabled(false);
    relist(Index::kept, current().search_text, first_row());
    PanelHeadLines->focusList();
}

}  // namespace pindrel
