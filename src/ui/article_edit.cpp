#include "ui/article_edit.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPolygonF>
#include <QTextDocumentFragment>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>

#include "edit/links.h"
#include "ui/editor_lines.h"

namespace pindrel {
namespace {

std::u16string_view view_of(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

QString qstring_of(std::u16string_view text) {
    return QString(reinterpret_cast<const QChar*>(text.data()),
                   static_cast<qsizetype>(text.size()));
}

// The colour links are underlined in.
const QColor kLinkColour(0, 0, 238);

}  // namespace

ArticleEdit::ArticleEdit(std::function<QString(const QString&)> to_code_page, QWidget* parent)
    : QPlainTextEdit(parent), to_code_page_(std::move(to_code_page)) {
    viewport()->setMouseTracking(true);
}

void ArticleEdit::paintEvent(QPaintEvent* event) {
    QPlainTextEdit::paintEvent(event);
    QPainter painter(viewport());
    const QPointF offset = contentOffset();
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        const QRectF box = blockBoundingGeometry(block).translated(offset);
        if (box.top() > event->rect().bottom()) break;
        if (!block.isVisible() || !block.layout()) continue;
        draw_links(painter, block, box);
        draw_line_goes_on(painter, block);
    }
}

void ArticleEdit::draw_links(QPainter& painter, const QTextBlock& block, const QRectF& box) {
    painter.setPen(QPen(kLinkColour, 1));
    const QTextLayout* layout = block.layout();
    for (const LinkSpan& span : link_spans(view_of(block.text()))) {
        const int start = static_cast<int>(span.start);
        const int end = static_cast<int>(span.start + span.length);
        // A line separator breaks a block into lines; a link may not cross one, but each
        // line is looked at on its own anyway.
        for (int n = 0; n < layout->lineCount(); ++n) {
            const QTextLine line = layout->lineAt(n);
            const int from = std::max(start, line.textStart());
            const int to = std::min(end, line.textStart() + line.textLength());
            if (from >= to) continue;
            const qreal y = box.top() + line.y() + line.ascent() + 1.5;
            painter.drawLine(QPointF(box.left() + line.cursorToX(from), y),
                             QPointF(box.left() + line.cursorToX(to), y));
        }
    }
}

QRectF ArticleEdit::lineGoesOnBox(const QTextBlock& block) const {
    if (!block.isValid() || !block.next().isValid() || !continues_line(block.next())) return {};
    // Laid out by asking for its geometry, if it was not yet.
    const QRectF box = blockBoundingGeometry(block).translated(contentOffset());
    const QTextLayout* layout = block.layout();
    if (!layout || layout->lineCount() == 0) return {};
    const QTextLine line = layout->lineAt(layout->lineCount() - 1);
    const qreal size = std::max<qreal>(4, line.ascent() / 2);
    const qreal x = box.left() + line.cursorToX(line.textStart() + line.textLength()) + 3;
    const qreal y = box.top() + line.y() + line.ascent() - size / 2;
    return {x, y - size, size, 4 * size / 3};
}

void ArticleEdit::draw_line_goes_on(QPainter& painter, const QTextBlock& block) {
    // A small hooked arrow after the last character of a piece whose line the next block
    // continues: the break on screen is none in the text.
    const QRectF sign = lineGoesOnBox(block);
    if (sign.isEmpty()) return;
    const qreal x = sign.left(), size = sign.width(), y = sign.top() + size;
    painter.setPen(QPen(palette().color(QPalette::PlaceholderText), 1));
    painter.drawPolyline(
        QPolygonF({QPointF(x + size, y - size), QPointF(x + size, y), QPointF(x, y)}));
    painter.drawPolyline(QPolygonF(
        {QPointF(x + size / 3, y - size / 3), QPointF(x, y), QPointF(x + size / 3, y + size / 3)}));
}

void ArticleEdit::setWrapping(bool wrap) {
    // Broken anywhere when a word is wider than the editor: a run of letters with no blank in
    // it still fits.
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Wrapped lines leave room at their right for the sign that a piece's line goes on, which
    // would else be cut off after a piece whose last line fills the width.
    QTextOption option = document()->defaultTextOption();
    option.setFlags(wrap ? option.flags() | QTextOption::AddSpaceForLineAndParagraphSeparators
                         : option.flags() & ~QTextOption::AddSpaceForLineAndParagraphSeparators);
    document()->setDefaultTextOption(option);
    setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(wrap ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
}

void ArticleEdit::scrollContentsBy(int dx, int dy) {
    QPlainTextEdit::scrollContentsBy(dx, dy);
    emit sightChanged();
}

void ArticleEdit::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    emit sightChanged();
}

std::vector<ArticleEdit::Span> ArticleEdit::positionsInSight(int margin) const {
    std::vector<Span> spans;
    const QRect view = viewport()->rect();
    const QPointF offset = contentOffset();
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        // Laid out by asking for its geometry, if it was not yet.
        const QRectF box = blockBoundingGeometry(block).translated(offset);
        if (box.top() > view.bottom()) break;
        const QTextLayout* layout = block.layout();
        if (!block.isVisible() || !layout) continue;
        const int at = block.position();
        if (layout->lineCount() == 0) {  // not laid out: all of it
            spans.push_back({at, at + block.length() - 1});
            continue;
        }
        for (int n = 0; n < layout->lineCount(); ++n) {
            const QTextLine line = layout->lineAt(n);
            const qreal top = box.top() + line.y();
            if (top > view.bottom() || top + line.height() < view.top()) continue;
            const int first = line.textStart(), end = line.textStart() + line.textLength();
            const int from = line.xToCursor(view.left() - box.left());
            const int to = line.xToCursor(view.right() - box.left());
            spans.push_back({at + std::max(first, from - margin), at + std::min(end, to + margin)});
        }
    }
    return spans;
}

void ArticleEdit::insertLines(const QString& text) {
    QTextCursor cursor = textCursor();
    insert_lines(cursor, text);
    setTextCursor(cursor);
    ensureCursorVisible();
}

QString ArticleEdit::wordAt(const QPoint& viewport_position) const {
    // The character under the point: the cursor position nearest to it, or the one before when
    // the point lies left of that position.
    const QTextCursor cursor = cursorForPosition(viewport_position);
    const QTextBlock block = cursor.block();
    int column = cursor.positionInBlock();
    if (column > 0 && viewport_position.x() < cursorRect(cursor).left()) --column;
    // A line separator (Shift+Enter) ends a line within the block.
    const QString text = block.text();
    const qsizetype line_start =
        column == 0 ? 0 : text.lastIndexOf(QChar::LineSeparator, column - 1) + 1;
    qsizetype line_end = text.indexOf(QChar::LineSeparator, column);
    if (line_end < 0) line_end = text.size();
    const QString line = text.mid(line_start, line_end - line_start);
    return qstring_of(clicked_word(view_of(line), static_cast<std::size_t>(column - line_start)));
}

void ArticleEdit::RichEditArticleMouseDown(const QPoint& viewport_position) {
    clicked_word_ = wordAt(viewport_position);
}

void ArticleEdit::RichEditArticleClick() {
    const QString word = qstring_of(trimmed_word(view_of(clicked_word_)));
    if (const auto address = link_address(view_of(word))) emit linkClicked(qstring_of(*address));
}

void ArticleEdit::keyPressEvent(QKeyEvent* event) {
    if (event == QKeySequence::Paste) {
        emit pasteRequested();
        return event->accept();
    }
    // A Tab is a character of the text; Ctrl+Tab (and Ctrl+Shift+Tab) leaves it for the
    // keyboard's walk through the window.
    if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) &&
        (event->modifiers() & Qt::ControlModifier)) {
        // The text edit's own step refuses while Tab is typed as a character.
        QWidget::focusNextPrevChild(event->key() == Qt::Key_Tab &&
                                    !(event->modifiers() & Qt::ShiftModifier));
        return event->accept();
    }
    // Enter in a piece of a long line: the block it begins would take the piece's format and
    // go on with its line.
    if (event == QKeySequence::InsertParagraphSeparator && !isReadOnly()) {
        QTextCursor cursor = textCursor();
        if (continues_line(document()->findBlock(cursor.selectionStart()))) {
            cursor.beginEditBlock();
            cursor.removeSelectedText();
            cursor.insertBlock(beginning_line(cursor.blockFormat()));
            cursor.endEditBlock();
            setTextCursor(cursor);
            ensureCursorVisible();
            return event->accept();
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}

void ArticleEdit::mousePressEvent(QMouseEvent* event) {
    RichEditArticleMouseDown(event->position().toPoint());
    left_pressed_ = event->button() == Qt::LeftButton;
    QPlainTextEdit::mousePressEvent(event);
}

void ArticleEdit::mouseReleaseEvent(QMouseEvent* event) {
    QPlainTextEdit::mouseReleaseEvent(event);
    // Only a left click opens: a right press and a command of the context menu do not, and
    // neither does a press that dragged out a selection.
    if (event->button() == Qt::LeftButton && left_pressed_ && !textCursor().hasSelection())
        RichEditArticleClick();
    left_pressed_ = false;
}

void ArticleEdit::mouseMoveEvent(QMouseEvent* event) {
    QPlainTextEdit::mouseMoveEvent(event);
    const QString word = qstring_of(trimmed_word(view_of(wordAt(event->position().toPoint()))));
    viewport()->setCursor(is_link(view_of(word)) ? Qt::PointingHandCursor : Qt::IBeamCursor);
}

QMimeData* ArticleEdit::createMimeDataFromSelection() const {
    const QTextCursor selection = textCursor();
    const QTextBlock first = document()->findBlock(selection.selectionStart());
    const QTextBlock last = document()->findBlock(selection.selectionEnd());
    bool across_pieces = false;
    for (QTextBlock block = first; block != last && block.isValid() && !across_pieces;
         block = block.next())
        across_pieces = continues_line(block.next());
    if (!across_pieces) return QPlainTextEdit::createMimeDataFromSelection();
    // Each block's part as the editor's own copy gives it, a line break only between lines.
    QString text;
    for (QTextBlock block = first; block.isValid(); block = block.next()) {
        QTextCursor part(document());
        part.setPosition(std::max(selection.selectionStart(), block.position()));
        part.setPosition(std::min(selection.selectionEnd(), block.position() + block.length() - 1),
                         QTextCursor::KeepAnchor);
        if (block != first && !continues_line(block)) text += u'\n';
        text += part.selection().toPlainText();
        if (block == last) break;
    }
    auto* data = new QMimeData;
    data->setText(text);
    return data;
}

void ArticleEdit::insertFromMimeData(const QMimeData* source) {
    // No formatting ever enters a record, and only what the code page can hold.
    if (source && source->hasText()) insertLines(to_code_page_(source->text()));
}

}  // namespace pindrel
