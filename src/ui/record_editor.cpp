#include "ui/record_editor.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

#include "ui/article_edit.h"
#include "ui/editor_filler.h"
#include "ui/editor_lines.h"
#include "ui/one_line_validator.h"
#include "ui/status_colours.h"
#include "ui/text_codec.h"

namespace pindrel {

RecordEditor::RecordEditor(const CodePage* code_page, QWidget* parent)
    : QWidget(parent), code_page_(code_page) {
    setObjectName("PanelArticle");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    PanelArticleKeys = new QWidget(this);
    PanelArticleKeys->setObjectName("PanelArticleKeys");
    PanelArticleKeys->setFixedHeight(36);
    EditHeadLinesFull = new QLineEdit(PanelArticleKeys);
    EditHeadLinesFull->setObjectName("EditHeadLinesFull");
    EditHeadLinesFull->setGeometry(0, 5, 363, 23);
    EditHeadLinesFull->setToolTip(tr("Keywords editor"));
    EditHeadLinesFull->setAccessibleName(tr("Keywords"));
    EditHeadLinesFull->setAccessibleDescription(EditHeadLinesFull->toolTip());
    keep_on_one_line(EditHeadLinesFull);
    // A keyword text may be longer than a line edit holds by default: it is shown and saved
    // whole.
    EditHeadLinesFull->setMaxLength(std::numeric_limits<int>::max());
    layout->addWidget(PanelArticleKeys);

    // Plain text only: a record of millions of lines shows at once, and no rich-text conversion
    // stands between the stored bytes and what the user edits.
    RichEditArticle =
        new ArticleEdit([this](const QString& text) { return text_of(bytes_of(text)); }, this);
    RichEditArticle->setObjectName("RichEditArticle");
    RichEditArticle->setAccessibleName(tr("Text of the record"));
    // Both scroll bars until the options ask for long lines to be wrapped.
    RichEditArticle->setWrapping(false);
    RichEditArticle->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    RichEditArticle->setContextMenuPolicy(Qt::CustomContextMenu);
    editor_filler = new EditorFiller(RichEditArticle, this);
    layout->addWidget(RichEditArticle, 1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    PopPaste = PopupMenu1->addAction(tr("Paste"));
    PopPaste->setObjectName("PopPaste");
    PopPaste->setShortcut(QKeySequence("Ctrl+V"));
    PopCopy = PopupMenu1->addAction(tr("Copy"));
    PopCopy->setObjectName("PopCopy");
    PopCopy->setShortcut(QKeySequence("Ctrl+C"));
    PopDel = PopupMenu1->addAction(tr("Delete"));
    PopDel->setObjectName("PopDel");

    connect(EditHeadLinesFull, &QLineEdit::textChanged, this, [this] {
        EditHeadLinesFull->setToolTip(QString());
        emit keysEdited();
    });
    connect(RichEditArticle, &QPlainTextEdit::textChanged, this, &RecordEditor::textEdited);
    connect(RichEditArticle, &ArticleEdit::sightChanged, this, [this] { draw_marks_in_sight(); });
    connect(RichEditArticle->document(), &QTextDocument::contentsChange, this,
            [this](int position, int removed, int added) {
                if (marks_.empty()) return;
                move_marks(position, removed, added);
                draw_marks_in_sight();
            });
    connect(RichEditArticle, &ArticleEdit::pasteRequested, this, &RecordEditor::pasteRequested);
    connect(RichEditArticle, &ArticleEdit::linkClicked, this, &RecordEditor::linkClicked);
    connect(RichEditArticle, &QPlainTextEdit::customContextMenuRequested, this,
            [this](QPoint at) { PopupMenu1->popup(RichEditArticle->viewport()->mapToGlobal(at)); });
    connect(PopPaste, &QAction::triggered, this, [this] { PopPasteClick(); });
    connect(PopCopy, &QAction::triggered, this, [this] { PopCopyClick(); });
    connect(PopDel, &QAction::triggered, this, [this] { PopDelClick(); });
}

QString RecordEditor::text_of(std::string_view bytes) const {
    return to_qstring(bytes, *code_page_);
}

// The reverse of text_of. The constructor gives the editor both in a row, bytes first and then
// text again, which turns a text into what the store's bytes would show.
std::string RecordEditor::bytes_of(const QString& text) const {
    return to_bytes(text, *code_page_);
}

void RecordEditor::showRecord(std::string_view keys, std::string_view text,
                              std::vector<TextRange> marks) {
    {
        const QSignalBlocker quiet(EditHeadLinesFull);
        EditHeadLinesFull->setText(text_of(keys));
    }
    // The program's own filling is not a step the user can undo.
    RichEditArticle->document()->setUndoRedoEnabled(false);
    marks_.clear();
    RichEditArticle->setExtraSelections({});
    // The marks count bytes, the editor UTF-16 units and the breaks between the pieces of long
    // lines.
    editor_filler->fill(
        text_of(text), [this, marks = shown_ranges(text, std::move(marks), *code_page_)]() mutable {
            highlight_search_words(std::move(marks));
            RichEditArticle->document()->setUndoRedoEnabled(true);
            RichEditArticle->document()->setModified(save_mark_);  // the filling marked it
        });
}

void RecordEditor::clearRecord() {
    const QSignalBlocker quiet_keys(EditHeadLinesFull), quiet_text(RichEditArticle);
    EditHeadLinesFull->clear();
    editor_filler->cancel();
    marks_.clear();
    RichEditArticle->clear();
    RichEditArticle->document()->setUndoRedoEnabled(true);
    RichEditArticle->document()->setModified(save_mark_);
}

void RecordEditor::highlight_search_words(std::vector<TextRange> marks) {
    if (marks.empty()) return;
    const PieceBreaks& breaks = editor_filler->breaks();
    for (TextRange& range : marks) {
        const auto start = static_cast<qsizetype>(range.start);
        const qsizetype shown_start = breaks.editor_position(start);
        const qsizetype shown_end =
            std::max(shown_start,
                     breaks.editor_position(start + static_cast<qsizetype>(range.length), true));
        range = {static_cast<std::size_t>(shown_start),
                 static_cast<std::size_t>(shown_end - shown_start)};
    }
    // The selection ends on the last word marked, and the editor scrolls to it.
    QTextCursor cursor(RichEditArticle->document());
    cursor.setPosition(static_cast<int>(marks.back().start));
    cursor.setPosition(static_cast<int>(marks.back().start + marks.back().length),
                       QTextCursor::KeepAnchor);
    if (marks.size() <= static_cast<std::size_t>(kMostMarksDrawn)) {
        // All marks are set in one call.
        QList<QTextEdit::ExtraSelection> selections;
        QTextCursor mark(RichEditArticle->document());
        for (const TextRange& range : marks) {
            mark.setPosition(static_cast<int>(range.start));
            mark.setPosition(static_cast<int>(range.start + range.length), QTextCursor::KeepAnchor);
            selections.append(RE_SetSelBgColor(mark, kSearchHighlightColour));
        }
        RichEditArticle->setTextCursor(cursor);
        RichEditArticle->setExtraSelections(selections);
        return;
    }
    // Several words' marks come one word after the other: in order of place, they can be
    // looked up for any part of the text.
    if (!std::is_sorted(marks.begin(), marks.end(),
                        [](const TextRange& a, const TextRange& b) { return a.start < b.start; }))
        std::stable_sort(marks.begin(), marks.end(),
                         [](const TextRange& a, const TextRange& b) { return a.start < b.start; });
    longest_mark_ = 0;
    for (const TextRange& range : marks)
        longest_mark_ = std::max(longest_mark_, range.length);
    marks_ = std::move(marks);
    RichEditArticle->setTextCursor(cursor);
    draw_marks_in_sight();
}

void RecordEditor::draw_marks_in_sight() {
    if (marks_.empty()) return;
    // Marks that touch or overlap are drawn as one: a run of the word's letter is one stretch
    // of colour either way.
    std::vector<TextRange> runs;
    for (const ArticleEdit::Span& span : RichEditArticle->positionsInSight(kMarksNearSight)) {
        const std::size_t from = static_cast<std::size_t>(span.from);
        const std::size_t to = static_cast<std::size_t>(span.to);
        auto mark = std::lower_bound(
            marks_.begin(), marks_.end(), from > longest_mark_ ? from - longest_mark_ : 0,
            [](const TextRange& range, std::size_t at) { return range.start < at; });
        for (; mark != marks_.end() && mark->start < to; ++mark) {
            const std::size_t end = mark->start + mark->length;
            if (end <= from) continue;
            if (!runs.empty() && mark->start <= runs.back().start + runs.back().length) {
                runs.back().length =
                    std::max(runs.back().start + runs.back().length, end) - runs.back().start;
            } else if (runs.size() < static_cast<std::size_t>(kMostMarksDrawn)) {
                runs.push_back(*mark);
            }
        }
    }
    QList<QTextEdit::ExtraSelection> selections;
    QTextCursor cursor(RichEditArticle->document());
    for (const TextRange& run : runs) {
        cursor.setPosition(static_cast<int>(run.start));
        cursor.setPosition(static_cast<int>(run.start + run.length), QTextCursor::KeepAnchor);
        selections.append(RE_SetSelBgColor(cursor, kSearchHighlightColour));
    }
    RichEditArticle->setExtraSelections(selections);
}

void RecordEditor::move_marks(int position, int removed, int added) {
    // As the editor's own cursors move: a place after the change moves with the text after
    // it, one inside what was removed goes to where the change is; marks left empty go.
    const auto p = static_cast<std::size_t>(position);
    const auto moved = [&](std::size_t at) -> std::size_t {
        if (at < p) return at;
        if (at >= p + static_cast<std::size_t>(removed))
            return at + static_cast<std::size_t>(added) - static_cast<std::size_t>(removed);
        return p + static_cast<std::size_t>(added);
    };
    // Marks that begin before these end before the change.
    auto first =
        std::lower_bound(marks_.begin(), marks_.end(), p > longest_mark_ ? p - longest_mark_ : 0,
                         [](const TextRange& range, std::size_t at) { return range.start < at; });
    for (auto mark = first; mark != marks_.end(); ++mark) {
        const std::size_t start = moved(mark->start);
        const std::size_t end = std::max(start, moved(mark->start + mark->length));
        *mark = {start, end - start};
    }
    marks_.erase(std::remove_if(first, marks_.end(),
                                [](const TextRange& range) { return range.length == 0; }),
                 marks_.end());
}

QTextEdit::ExtraSelection RecordEditor::RE_SetSelBgColor(const QTextCursor& selection,
                                                         const QColor& colour) {
    // A mark drawn over the selected text, not a format in it: the text stays plain, and what
    // is typed next never takes the colour on.
    QTextEdit::ExtraSelection mark;
    mark.cursor = selection;
    mark.format.setBackground(colour);
    return mark;
}

QString RecordEditor::keysText() const {
    return EditHeadLinesFull->text();
}

std::string RecordEditor::keysBytes() const {
    return bytes_of(EditHeadLinesFull->text());
}

QStringList RecordEditor::textLines() const {
    editor_filler->finish();  // a long record may still be filling in
    return editor_lines(*RichEditArticle->document());
}

std::vector<std::string> RecordEditor::lineBytes() const {
    std::vector<std::string> lines;
    for (const QString& line : textLines())
        lines.push_back(bytes_of(line));
    return lines;
}

RecordEditor::Typed RecordEditor::typed() const {
    const QStringList lines = textLines();
    return {EditHeadLinesFull->text(), lines.join(u'\n'),
            text_position(*RichEditArticle->document(), RichEditArticle->textCursor().position())};
}

void RecordEditor::restoreTyped(const Typed& typed) {
    const QSignalBlocker quiet_keys(EditHeadLinesFull), quiet_text(RichEditArticle);
    marks_.clear();
    RichEditArticle->setExtraSelections({});
    EditHeadLinesFull->setText(typed.keys);
    // Long lines in pieces again, as when a record is shown; the text was the user's, so what
    // was undoable before is not now.
    RichEditArticle->document()->setUndoRedoEnabled(false);
    editor_filler->fill(typed.text, nullptr);
    editor_filler->finish();
    RichEditArticle->document()->setUndoRedoEnabled(true);
    RichEditArticle->document()->setModified(save_mark_);
    QTextCursor cursor = RichEditArticle->textCursor();
    cursor.setPosition(static_cast<int>(editor_filler->breaks().editor_position(
        std::min<qsizetype>(typed.caret, typed.text.size()))));
    RichEditArticle->setTextCursor(cursor);
}

// Remembered as well as applied: a filling in progress marks the document modified, and its
// closing step puts this value back.
void RecordEditor::setSaveMark(bool unsaved) {
    save_mark_ = unsaved;
    RichEditArticle->document()->setModified(unsaved);
}

void RecordEditor::setFonts(const QFont& editor_font, const QColor& text, const QColor& background,
                            const QFont& keys_font) {
    RichEditArticle->setFont(editor_font);
    QPalette palette = RichEditArticle->palette();
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Base, background);
    // Away from the focus the selection is drawn in the search words' yellow: the last word
    // highlighted is the selection, and looks like the others.
    palette.setColor(QPalette::Inactive, QPalette::Highlight, kSearchHighlightColour);
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     palette.color(QPalette::Active, QPalette::Text));
    RichEditArticle->setPalette(palette);
    EditHeadLinesFull->setFont(keys_font);
    draw_marks_in_sight();  // other characters fit on screen now
}

// Does nothing while a record is filling in, as undo is off until the text is complete.
void RecordEditor::SpeedButtonUndoClick() {
    RichEditArticle->undo();
}

// Inserts nothing itself. The editor's own paste requests leave by the same signal, so both reach
// one command.
void RecordEditor::PopPasteClick() {
    emit pasteRequested();
}

void RecordEditor::setWrapping(bool wrap) {
    RichEditArticle->setWrapping(wrap);
}

void RecordEditor::insertText(const QString& text) {
    editor_filler->finish();  // a long record may still be filling in
    RichEditArticle->insertLines(text);
}

void RecordEditor::PopCopyClick() {
    RichEditArticle->copy();
}

void RecordEditor::PopDelClick() {
    // textCursor() is a copy, but removing through it edits the document itself. Without a
    // selection nothing happens.
    RichEditArticle->textCursor().removeSelectedText();
}

}  // namespace pindrel
