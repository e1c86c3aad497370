// The task panel as the window sees it: filled from the shown task's options, and each change
// the user makes in it taken as the options a save would write and as an edit of the task.
#include "tasks/task_panel_fill.h"
#include "ui/main_window.h"
#include "ui/task_panel.h"

namespace pindrel {

void TForm1::fill_task_panel(std::string_view options_text) {
    PanelTaskOpt->fill(task_panel_fill(options_text, setup_.clock()));
}

void TForm1::task_panel_edited(const CurrentOptions& options) {
    current_options = options;
    today_text = options.today_text;
    any_modification_to_buttons_display();
}

}  // namespace pindrel
