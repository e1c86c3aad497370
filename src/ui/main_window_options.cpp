// Service > Options, Help > About and Help > Help; the Paste command and the editor's links.
// The options take effect at once: the window's fonts, colours and the editor's wrapping here,
// autosave and the reminders in the workspace.
#include <QFileInfo>
#include <filesystem>

#include "ui/about_box.h"
#include "ui/clipboard.h"
#include "ui/command_bar.h"
#include "ui/desktop.h"
#include "ui/main_window.h"
#include "ui/options_dialog.h"
#include "ui/plain_paste.h"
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

void TForm1::apply_wrapping() {
    PanelArticle->setWrapping(workspace_.wraps());
}

void TForm1::apply_options(const WindowOptions& values) {
    run(workspace_.apply_options(values));
    apply_fonts();
    apply_wrapping();
    // Turned on, the day's reminder comes now.
    remind();
}

void TForm1::MenuOptionsClick() {
    const Busy busy(*this);
    FormOptions->FormShow(workspace_.options());
    setup_.prompts->show_modal(FormOptions);
}

void TForm1::menuaboutClick() {
    const Busy busy(*this);
    setup_.prompts->show_modal(about_box);
}

void TForm1::menuhelp1Click() {
    // Beside the program, else where the installation put it; without one nothing happens.
    for (const std::string& path : setup_.workspace.files.help_paths) {
        const QString help = QString::fromStdString(path);
        if (!QFileInfo(help).isFile()) continue;
        setup_.desktop->open(help);
        return;
    }
}

void TForm1::SpeedButtonPasteFromClipboardClick() {
    const Busy busy(*this);
    const std::string& folder = setup_.runtime_dir.empty() ? setup_.temp_dir : setup_.runtime_dir;
    PlainPaste paste;
    paste.clipboard = setup_.clipboard;
    paste.snapshot_path = (std::filesystem::path(folder) / "pdl.tmp").string();
    paste.code_page = &workspace_.code_page();
    const FileAccess* access = setup_.workspace.file_access;
    paste.file_access = access ? access : &system_file_access();
    paste.tell = [this](const QString& text) { setup_.prompts->message(this, text); };
    paste.insert = [this](const QString& text) { PanelArticle->insertText(text); };
    paste_plain_text(paste);
}

void TForm1::SpeedButtonPasteFromClipboardMouseEnter() {
    // The text as the store's code page would hold it; no text, no hint.
    constexpr qsizetype kHintLength = 500;
    ToolBarMain->setPasteHint(text_of(bytes_of(setup_.clipboard->text().left(kHintLength))));
}

void TForm1::RichEditArticleClick(const QString& address) {
    // Handed to the desktop as an address, never to a shell; one that is no URL even when read
    // tolerantly opens nothing, and what the desktop answers is not looked at.
    if (const QString url = openable_address(address); !url.isEmpty())
        (void)setup_.desktop->open(url);
}

}  // namespace pindrel
