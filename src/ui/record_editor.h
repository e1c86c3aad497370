// The record editor (PanelArticle): the keywords field and the editor of the record's text, with
// the editor's pop-up menu. The window shows a record in it and reads back what the user typed,
// as the store's bytes; the editor reports the user's edits and never counts its own filling as
// one.
#pragma once

#include <QPlainTextEdit>
#include <QStringList>
#include <QWidget>
#include <string>
#include <vector>

#include "search/record_display.h"
#include "text/code_page.h"

class QLineEdit;
class QMenu;
class QAction;

namespace pindrel {

class ArticleEdit;
class EditorFiller;

class RecordEditor : public QWidget {
    Q_OBJECT
  public:
    // Texts are converted through *code_page, which may change until the first record is shown.
    explicit RecordEditor(const CodePage* code_page, QWidget* parent = nullptr);

    // Shows a record: its keyword text and its text. A long text may still be filling in when
    // this returns; the marks (search words found) are drawn once it is complete, and the
    // last of them is selected. Of very many marks only those in sight are drawn, and those
    // that come into sight as the text scrolls.
    void showRecord(std::string_view keys, std::string_view text, std::vector<TextRange> marks);
    // Empties both fields.
    void clearRecord();

    // What the user typed: the keyword text, and the lines of the text. Shift+Enter's line
    // separator ends a line as Enter does.
    QString keysText() const;
    std::string keysBytes() const;
    QStringList textLines() const;
    std::vector<std::string> lineBytes() const;

    // What the user typed, put back as it was (after the store under it was reloaded).
    struct Typed {
        QString keys;
        QString text;
        int caret = 0;
    };
    Typed typed() const;
    void restoreTyped(const Typed& typed);

    // The editor's own unsaved mark, kept through the filling of a long text.
    void setSaveMark(bool unsaved);

    void setFonts(const QFont& editor_font, const QColor& text, const QColor& background,
                  const QFont& keys_font);

    // Long lines wrapped at the editor's width, or not; the text and its unsaved mark stay as
    // they are.
    void setWrapping(bool wrap);

    // Puts text in at the caret, in place of the selection, as the user's edit.
    void insertText(const QString& text);

    // The editor's commands. Paste is the program's paste command, which the window runs.
    void SpeedButtonUndoClick();
    void PopPasteClick();
    void PopCopyClick();
    void PopDelClick();

    // The most marks drawn at once: more would make each frame drawn slower.
    static constexpr int kMostMarksDrawn = 2000;
    // Characters either side of those in sight whose marks are drawn with them.
    static constexpr int kMarksNearSight = 64;

  signals:
    void keysEdited();
    void textEdited();
    void pasteRequested();
    // A left click on a link in the text; the address it opens.
    void linkClicked(const QString& address);

  private:
    void highlight_search_words(std::vector<TextRange> marks);
    void draw_marks_in_sight();
    void move_marks(int position, int removed, int added);
    static QTextEdit::ExtraSelection RE_SetSelBgColor(const QTextCursor& selection,
                                                      const QColor& colour);
    QString text_of(std::string_view bytes) const;
    std::string bytes_of(const QString& text) const;

    const CodePage* code_page_;
    bool save_mark_ = false;
    // When there are more marks than are drawn at once: all of them by their start, in the
    // editor's positions, moved along with the user's edits, and the longest one's length.
    std::vector<TextRange> marks_;
    std::size_t longest_mark_ = 0;

    QWidget* PanelArticleKeys = nullptr;
    QLineEdit* EditHeadLinesFull = nullptr;
    ArticleEdit* RichEditArticle = nullptr;
    EditorFiller* editor_filler = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* PopPaste = nullptr;
    QAction* PopCopy = nullptr;
    QAction* PopDel = nullptr;
};

}  // namespace pindrel
