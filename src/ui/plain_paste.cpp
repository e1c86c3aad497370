// The clipboard snapshot written, the plain text put in, the clipboard given back what it held.
#include "ui/plain_paste.h"

#include <filesystem>

#include "edit/clipboard_snapshot.h"
#include "io/file_io.h"
#include "ui/clipboard.h"
#include "ui/message_texts.h"
#include "ui/text_codec.h"

namespace pindrel {

void paste_plain_text(const PlainPaste& p) {
    Clipboard& clipboard = *p.clipboard;
    const CodePage& page = *p.code_page;
    const std::string& path = p.snapshot_path;
    const std::vector<ClipboardItem> held = clipboard.items();
    const Status written = write_private_file_atomically(
        path, write_clipboard_snapshot(snapshot_entries(held, page), page), *p.file_access);
    if (!written) {
        Notice failure;
        failure.kind = Notice::Kind::cannot_create;
        failure.path = path;
        failure.failure = written;
        return p.tell(MessageTexts::notice(failure, page));
    }
    const QString text = clipboard.text();
    if (const QString lacking = characters_lacking(text, page); !lacking.isEmpty())
        p.tell(MessageTexts::lacking(lacking, true, page));
    // The editor takes the plain text directly; the clipboard is not changed on the way. (A
    // Wayland compositor takes one selection per input event: had the plain text been put on
    // the clipboard first, the restored formats would have been refused after it.)
    p.insert(to_qstring(to_bytes(text, page), page));

    FileBytes snapshot;
    const Status read = read_whole_file(path, snapshot, *p.file_access);
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    if (!read) return p.tell(MessageTexts::unable_to_read(path, read));
    const SnapshotRead entries = read_clipboard_snapshot(snapshot.view(), page);
    if (!entries.status) return p.tell(MessageTexts::unable_to_read(path, entries.status));
    clipboard.setItems(restored_items(entries.entries, page));
}

}  // namespace pindrel
