#include "ui/record_editor.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>
#include <limits>

#include "ui/article_edit.h"
#include "ui/editor_filler.h"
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
    RichEditArticle->setLineWrapMode(QPlainTextEdit::NoWrap);
    RichEditArticle->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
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
    RichEditArticle->setExtraSelections({});
    // The marks count bytes, the editor UTF-16 units.
    editor_filler->fill(
        text_of(text), [this, marks = shown_ranges(text, std::move(marks), *code_page_)] {
            highlight_search_words(marks);
            RichEditArticle->document()->setUndoRedoEnabled(true);
            RichEditArticle->document()->setModified(save_mark_);  // the filling marked it
        });
}

void RecordEditor::clearRecord() {
    const QSignalBlocker quiet_keys(EditHeadLinesFull), quiet_text(RichEditArticle);
    EditHeadLinesFull->clear();
    editor_filler->cancel();
    RichEditArticle->clear();
    RichEditArticle->document()->setUndoRedoEnabled(true);
    RichEditArticle->document()->setModified(save_mark_);
}

void RecordEditor::highlight_search_words(const std::vector<TextRange>& marks) {
    // All marks are set in one call; the selection ends on the last word marked.
    QList<QTextEdit::ExtraSelection> selections;
    QTextCursor cursor(RichEditArticle->document());
    for (const TextRange& range : marks) {
        cursor.setPosition(static_cast<int>(range.start));
        cursor.setPosition(static_cast<int>(range.start + range.length), QTextCursor::KeepAnchor);
        selections.append(RE_SetSelBgColor(cursor, kSearchHighlightColour));
    }
    if (selections.isEmpty()) return;
    RichEditArticle->setTextCursor(cursor);
    RichEditArticle->setExtraSelections(selections);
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
    // Read block by block: the document's plain-text form would turn no-break spaces into
    // blanks.
    editor_filler->finish();  // a long record may still be filling in
    QStringList lines;
    for (QTextBlock block = RichEditArticle->document()->begin(); block.isValid();
         block = block.next())
        lines.append(block.text().split(QChar::LineSeparator));
    return lines;
}

std::vector<std::string> RecordEditor::lineBytes() const {
    std::vector<std::string> lines;
    for (const QString& line : textLines())
        lines.push_back(bytes_of(line));
    return lines;
}

RecordEditor::Typed RecordEditor::typed() const {
    return {EditHeadLinesFull->text(), textLines().join(u'\n'),
            RichEditArticle->textCursor().position()};
}

void RecordEditor::restoreTyped(const Typed& typed) {
    const QSignalBlocker quiet_keys(EditHeadLinesFull), quiet_text(RichEditArticle);
    editor_filler->cancel();
    EditHeadLinesFull->setText(typed.keys);
    RichEditArticle->setPlainText(typed.text);
    QTextCursor cursor = RichEditArticle->textCursor();
    cursor.setPosition(std::min(typed.caret, static_cast<int>(typed.text.size())));
    RichEditArticle->setTextCursor(cursor);
}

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
}

void RecordEditor::SpeedButtonUndoClick() {
    RichEditArticle->undo();
}

void RecordEditor::PopPasteClick() {
    emit pasteRequested();
}

void RecordEditor::insertText(const QString& text) {
    editor_filler->finish();  // a long record may still be filling in
    RichEditArticle->insertPlainText(text);
}

void RecordEditor::PopCopyClick() {
    RichEditArticle->copy();
}

void RecordEditor::PopDelClick() {
    RichEditArticle->textCursor().removeSelectedText();
}

}  // namespace pindrel
