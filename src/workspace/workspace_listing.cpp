// The listing of the current store, and what the window shows of the mode and the search.
#include "store/header_line.h"
#include "tasks/recurrence.h"
#include "workspace/workspace.h"

namespace pindrel {

void Workspace::reindex(const std::string& shift_header) {
    StoreSlot& s = current();
    indexed_merges_ = s.merges;
    add_trailing_empty_line(s.store);
    listing_.index_store(s.store, code_page_.folding(),
                         s.kind.tasks ? shift_one_task_hook(setup_.clock()) : ShiftOneTask{},
                         shift_header);
}

void Workspace::write_and_index(const StoreEdit& edit, const std::string& shift_header) {
    StoreSlot& s = current();
    (void)stores_.write(s);  // a failure is told and stays marked unsaved
    // A write that took in another program's newer version leaves the records elsewhere.
    if (s.merges != indexed_merges_) return reindex(shift_header);
    pass_edit(edit, shift_header);
}

void Workspace::follow_merged_store() {
    if (current().merges == indexed_merges_) return;
    reindex();
    relist(current().search_text);
    if (!edited()) show_keys(listing_.shown_keys().value_or(std::string()), true);
}

void Workspace::pass_edit(const StoreEdit& edit, const std::string& shift_header) {
    add_trailing_empty_line(current().store);
    listing_.pass_edit(edit, shift_header);
}

void Workspace::relist(const std::string& search_text) {
    listing_.list(search_text, {tasks(), filter_, text_search_});
}

void Workspace::set_search_text(const std::string& text) {
    current().search_text = text;
    ++search_version_;
}

void Workspace::set_mode(Mode mode) {
    mode_ = mode;
    ++mode_version_;
}

void Workspace::set_filter(Filter filter) {
    filter_ = filter;
    ++mode_version_;
}

void Workspace::list_for_request(Mode mode, Filter filter) {
    if (mode_ != mode) {
        set_mode(mode);
        reindex();
        // The store's file may have changed while it was not shown.
        check_disk();
    }
    set_search_text({});
    set_filter(filter);
    relist({});
}

void Workspace::list_afresh() {
    set_search_text({});
    reindex();
    relist({});
    show_keys({}, true);
}

void Workspace::add_default_record(Store& store) const {
    if (tasks())
        store.push_back(default_task_record_short(date_text(setup_.clock().today)));
    else
        store.push_back(default_note_record());
}

}  // namespace pindrel
