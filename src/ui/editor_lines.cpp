#include "ui/editor_lines.h"

#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace pindrel {
namespace {

// Kept in the block's format, not beside it: undo and redo bring a piece's break back with it.
constexpr int kContinuesLine = QTextFormat::UserProperty + 1;

}  // namespace

bool continues_line(const QTextBlock& block) {
    return block.blockFormat().boolProperty(kContinuesLine);
}

QTextBlockFormat continuing(QTextBlockFormat format) {
    format.setProperty(kContinuesLine, true);
    return format;
}

QTextBlockFormat beginning_line(QTextBlockFormat format) {
    format.clearProperty(kContinuesLine);
    return format;
}

QStringList editor_lines(const QTextDocument& document) {
    // Read block by block: the document's plain-text form would turn no-break spaces into
    // blanks.
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        if (lines.isEmpty() || !continues_line(block)) {
            lines.append(text.split(QChar::LineSeparator));
            continue;
        }
        const QStringList parts = text.split(QChar::LineSeparator);
        lines.last() += parts.first();
        lines.append(parts.mid(1));
    }
    return lines;
}

void insert_lines(QTextCursor& cursor, const QString& text) {
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    const int first = cursor.blockNumber();
    // Each block a line break begins takes the format of the block it was cut from.
    cursor.insertText(text);
    const int last = cursor.blockNumber();
    for (QTextBlock block = cursor.document()->findBlockByNumber(first + 1);
         block.isValid() && block.blockNumber() <= last; block = block.next()) {
        if (!continues_line(block)) continue;
        QTextCursor at(block);
        at.setBlockFormat(beginning_line(block.blockFormat()));
    }
    cursor.endEditBlock();
}

qsizetype PieceBreaks::editor_position(qsizetype at, bool range_end) const {
    const auto before = range_end ? std::lower_bound(breaks_.begin(), breaks_.end(), at)
                                  : std::upper_bound(breaks_.begin(), breaks_.end(), at);
    return at + (before - breaks_.begin());
}

int text_position(const QTextDocument& document, int position) {
    int breaks = 0;
    for (QTextBlock block = document.begin().next();
         block.isValid() && block.position() <= position; block = block.next())
        breaks += continues_line(block) ? 1 : 0;
    return position - breaks;
}

}  // namespace pindrel
