// Change marking: the one flag that says the shown record has unsaved changes, shown by the
// enabled Save button and File > Save; the editor's and keywords field's change handlers; Undo;
// and the editor's pop-up commands.
#include <QToolButton>

#include "ui/main_window.h"
#include "ui/record_editor.h"

namespace pindrel {

void TForm1::any_modification_to_buttons_display() {
    // With no record shown (an empty list, or after a re-rating) there is nothing to change.
    if (LV_rows->empty() || !record_shown) return;
    modified = true;
    show_save_state();
    SpeedButtonAdd->setEnabled(true);
}

void TForm1::reset_all_modified_to_false() {
    modified = false;
    show_save_state();
}

void TForm1::show_save_state() {
    // Changes of the store that did not reach its file keep Save enabled until they do.
    const bool unsaved = modified || current().unwritten;
    PanelArticle->setSaveMark(unsaved);
    SpeedButtonSaveArt->setEnabled(unsaved);
    MenuSave->setEnabled(unsaved);
}

void TForm1::RichEditArticleChange() {
    any_modification_to_buttons_display();
    // The editor marks itself on every edit; its mark follows ours.
    show_save_state();
}

void TForm1::EditHeadLinesFullChange() {
    any_modification_to_buttons_display();
}

}  // namespace pindrel
