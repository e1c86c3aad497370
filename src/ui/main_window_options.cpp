// Service > Options, Help > About and Help > Help: the options dialog edits the window's autosave
// choice, fonts and editor background, which take effect at once and are written at close, and
// the reminders, written at once for the reminder at login.
#include <QAction>
#include <QFileInfo>

#include "ui/about_box.h"
#include "ui/desktop.h"
#include "ui/main_window.h"
#include "ui/options_dialog.h"
#include "ui/record_editor.h"
#include "ui/search_panel.h"
#include "ui/setting_fonts.h"

namespace pindrel {

void TForm1::apply_fonts() {
    const Settings& settings = workspace_.settings();
    const FontSetting& editor = settings.editor_font;
    const QPalette editor_palette = PanelArticle->palette();
    // The keywords field and the search box take only the name, the size and the character set
    // of their panel's font (the character set lives in the settings alone).
    PanelArticle->setFonts(font_from_setting(editor),
                           colour_from_setting(editor.color, editor_palette),
                           colour_from_setting(settings.editor_bg_color, editor_palette),
                           font_from_setting({editor.name, 0, 0, editor.size, 0}));

    const FontSetting& search = settings.search_font;
    PanelHeadLines->setFonts(font_from_setting(search),
                             colour_from_setting(search.color, PanelHeadLines->palette()),
                             font_from_setting({search.name, 0, 0, search.size, 0}));
}

void TForm1::apply_options(const WindowOptions& values) {
    run(workspace_.apply_options(values));
    apply_fonts();
    // Turned on, the reminder is looked for today.
    remind();
}

void TForm1::MenuOptionsClick() {
    FormOptions->FormShow(workspace_.options());
    setup_.prompts->show_modal(FormOptions);
}

void TForm1::menuaboutClick() {
    setup_.prompts->show_modal(about_box);
}

void TForm1::menuhelp1Click() {
    // Beside the program, else where the installation put it; without one nothing happens.
    for (const std::string& path : setup_.files.help_paths) {
        const QString help = QString::fromStdString(path);
        if (!QFileInfo(help).isFile()) continue;
        setup_.desktop->open(help);
        return;
    }
}

}  // namespace pindrel
