/*
 * Connects the system clipboard with the entries of a snapshot. QtClipboard reads and replaces the
 * clipboard's content as a list of items; snapshot_entries turns such a list into numbered and
 * named entries, and restored_items turns entries back into items. Plain text is the special case
 * in both directions: one item becomes two entries, and the two become one item again. An empty
 * entry name marks a numbered format.
 */
#include "ui/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "ui/text_codec.h"

namespace pindrel {
namespace {

constexpr std::int64_t kTextFormat = 1;
constexpr std::int64_t kUnicodeTextFormat = 13;
constexpr std::int64_t kFirstNamedFormat = 0xC000;

std::string bytes_of(const QByteArray& data) {
    return std::string(data.constData(), static_cast<std::size_t>(data.size()));
}

QByteArray data_of(const std::string& bytes) {
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// A text up to its first NUL.
std::string_view before_nul(std::string_view text) {
    // Without a NUL, find gives npos and the whole text is kept.
    return text.substr(0, text.find('\0'));
}

}  // namespace

std::vector<ClipboardItem> QtClipboard::items() const {
    std::vector<ClipboardItem> items;
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    if (!mime) return items;
    for (const QString& type : mime->formats())
        items.push_back({type, mime->data(type)});
    return items;
}

QString QtClipboard::text() const {
    return QGuiApplication::clipboard()->text();
}

void QtClipboard::setItems(const std::vector<ClipboardItem>& items) {
    if (items.empty()) return QGuiApplication::clipboard()->clear();
    // The clipboard takes ownership of this object in setMimeData, so it is not deleted here.
    auto* mime = new QMimeData;
    for (const ClipboardItem& item : items) {
        // Plain text is decoded from UTF-8 and set as a string, which leaves Qt to offer it in the
        // platform's own text formats.
        if (item.mime_type == kPlainTextType)
            mime->setText(QString::fromUtf8(item.data));
        else
            mime->setData(item.mime_type, item.data);
    }
    QGuiApplication::clipboard()->setMimeData(mime);
}

std::vector<ClipboardEntry> snapshot_entries(const std::vector<ClipboardItem>& items,
                                             const CodePage& code_page) {
    std::vector<ClipboardEntry> entries;
    std::int64_t named = kFirstNamedFormat;
    for (const ClipboardItem& item : items) {
        if (item.mime_type == kPlainTextType) {
            const QString text = QString::fromUtf8(item.data);
            entries.push_back({kTextFormat, "", to_bytes(text, code_page) + '\0'});
            // The UTF-16 code units are copied as bytes in the machine's byte order, two per unit:
            // "Hi" gives 4 bytes, and 6 with the closing NUL.
            std::string utf16(reinterpret_cast<const char*>(text.utf16()),
                              static_cast<std::size_t>(text.size()) * 2);
            entries.push_back({kUnicodeTextFormat, "", utf16 + std::string(2, '\0')});
        } else {
            // Numbers are handed out in item order: the first type that is not plain text gets
            // 0xC000, the next 0xC001. The MIME type is kept in the name, which is what restoring
            // goes by.
            entries.push_back({named++, to_bytes(item.mime_type, code_page), bytes_of(item.data)});
        }
    }
    return entries;
}

std::vector<ClipboardItem> restored_items(const std::vector<ClipboardEntry>& entries,
                                          const CodePage& code_page) {
    std::vector<ClipboardItem> items;
    std::optional<QString> text_8bit, text_16bit;
    std::size_t text_at = 0;
    for (const ClipboardEntry& e : entries) {
        if (!e.name.empty()) {
            items.push_back({to_qstring(e.name, code_page), data_of(e.data)});
            continue;
        }
        if (e.format != kTextFormat && e.format != kUnicodeTextFormat) continue;
        // Remembers where the first text entry stood among the items. For a named entry, formats 1
        // and 13, then another named entry, text_at is 1 and the text ends up between the two.
        if (!text_8bit && !text_16bit) text_at = items.size();
        if (e.format == kTextFormat) {
            text_8bit = to_qstring(before_nul(e.data), code_page);
        } else {
            // Halving the byte count drops an odd last byte.
            QString text(reinterpret_cast<const QChar*>(e.data.data()),
                         static_cast<qsizetype>(e.data.size() / 2));
            // When there is no NUL, indexOf gives -1, and left(-1) returns the whole text.
            text_16bit = text.left(text.indexOf(QChar(u'\0')));
        }
    }
    // Inserted only after the loop, because format 13 wins over format 1 whichever comes first.
    if (text_16bit || text_8bit) {
        const QString text = text_16bit ? *text_16bit : *text_8bit;
        items.insert(items.begin() + static_cast<std::ptrdiff_t>(text_at),
                     {kPlainTextType, text.toUtf8()});
    }
    return items;
}

}  // namespace pindrel
