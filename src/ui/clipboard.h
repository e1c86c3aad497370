// The clipboard as the window uses it: every MIME type it holds with its data, its text, and its
// content replaced at once. The window gets one at construction; tests pass one they fill. Also
// the mapping between the clipboard's MIME types and the entries of the snapshot file
// (doc/clipboard-snapshot.md).
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "text/code_page.h"
#include "edit/clipboard_snapshot.h"

namespace pindrel {

struct ClipboardItem {
    QString mime_type;
    QByteArray data;
    bool operator==(const ClipboardItem&) const = default;
};

class Clipboard {
  public:
    virtual ~Clipboard() = default;
    // Every MIME type the clipboard offers, in its order, with its data.
    virtual std::vector<ClipboardItem> items() const = 0;
    virtual QString text() const = 0;
    // Replaces the whole content; no items empties the clipboard.
    virtual void setItems(const std::vector<ClipboardItem>& items) = 0;
};

class QtClipboard : public Clipboard {
  public:
    std::vector<ClipboardItem> items() const override;
    QString text() const override;
    void setItems(const std::vector<ClipboardItem>& items) override;
};

inline const QString kPlainTextType = QStringLiteral("text/plain");

// The snapshot entries of the clipboard's items: the plain text as format 1 (in the code page)
// and format 13 (UTF-16), each with a closing NUL; every other MIME type as a named format from
// 0xC000 up whose name is the MIME type.
std::vector<ClipboardEntry> snapshot_entries(const std::vector<ClipboardItem>& items,
                                             const CodePage& code_page);
// The items a snapshot restores: the plain text from format 13 (else 1), every named format
// under its MIME type; other numbered formats have no MIME type and are left out.
std::vector<ClipboardItem> restored_items(const std::vector<ClipboardEntry>& entries,
                                          const CodePage& code_page);

}  // namespace pindrel
