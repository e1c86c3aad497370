// The paste command, which puts only the clipboard's plain text into the editor and then gives
// the clipboard back everything it held, through a snapshot file; the Paste button's hint; and
// the links of the editor, opened by the desktop.
#include <QEvent>
#include <QToolButton>
#include <QUrl>
#include <filesystem>

#include "edit/clipboard_snapshot.h"
#include "io/file_io.h"
#include "ui/clipboard.h"
#include "ui/desktop.h"
#include "ui/main_window.h"
#include "ui/message_texts.h"
#include "ui/record_editor.h"
#include "ui/text_codec.h"

namespace pindrel {

namespace {

constexpr qsizetype kHintLength = 500;

}  // namespace

std::string TForm1::snapshot_path() const {
    const std::string& folder = setup_.runtime_dir.empty() ? setup_.temp_dir : setup_.runtime_dir;
    return (std::filesystem::path(folder) / "pdl.tmp").string();
}

void TForm1::SpeedButtonPasteFromClipboardClick() {
    Clipboard& clipboard = *setup_.clipboard;
    const std::string path = snapshot_path();
    const std::vector<ClipboardItem> held = clipboard.items();
    // The snapshot holds whatever the user copied: it is for the user's eyes only, and gone
    // once the clipboard is restored.
    const Status written = write_private_file_atomically(
        path,
        write_clipboard_snapshot(snapshot_entries(held, workspace_.code_page()),
                                 workspace_.code_page()),
        file_access());
    if (!written) {
        Notice failure;
        failure.kind = Notice::Kind::cannot_create;
        failure.path = path;
        failure.failure = written;
        return setup_.prompts->message(this, MessageTexts::notice(failure, workspace_.code_page()));
    }
    const QString text = clipboard.text();
    if (const QString lacking = characters_lacking(text, workspace_.code_page());
        !lacking.isEmpty())
        setup_.prompts->message(this, MessageTexts::lacking(lacking, true, workspace_.code_page()));
    // The editor takes the plain text directly; the clipboard is not changed on the way. (A
    // Wayland compositor takes one selection per input event: had the plain text been put on
    // the clipboard first, the restored formats would have been refused after it.)
    PanelArticle->insertText(text_of(bytes_of(text)));

    FileBytes snapshot;
    const Status read = read_whole_file(path, snapshot, file_access());
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    if (!read) {
        setup_.prompts->message(
            this, tr("Unable to read %1: %2").arg(shown_path(path), MessageTexts::reason_of(read)));
        return;
    }
    const SnapshotRead entries = read_clipboard_snapshot(snapshot.view(), workspace_.code_page());
    if (!entries.status) {
        setup_.prompts->message(
            this, tr("Unable to read %1: %2")
                      .arg(shown_path(path), MessageTexts::reason_of(entries.status)));
        return;
    }
    clipboard.setItems(restored_items(entries.entries, workspace_.code_page()));
}

void TForm1::SpeedButtonPasteFromClipboardMouseEnter() {
    // The text as the store's code page would hold it; no text, no hint.
    SpeedButtonPasteFromClipboard->setToolTip(
        text_of(bytes_of(setup_.clipboard->text().left(kHintLength))));
}

void TForm1::RichEditArticleClick(const QString& address) {
    // Handed to the desktop as an address, never to a shell; one that is no URL even when read
    // tolerantly opens nothing, and what the desktop answers is not looked at.
    if (const QString url = openable_address(address); !url.isEmpty())
        (void)setup_.desktop->open(url);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == SpeedButtonPasteFromClipboard && event->type() == QEvent::Enter)
        SpeedButtonPasteFromClipboardMouseEnter();
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace pindrel
