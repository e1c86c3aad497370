// The editor of a record's text (RichEditArticle): a plain-text editor that underlines the links
// in its text, reports the link under a left click, hands its paste keys to the program's paste
// command, and lets text in by any other way (drag and drop, X11's middle-button selection) only
// as plain text in the store's code page. A very long line stands in it as pieces (see
// ui/editor_lines.h): a sign at a piece's end tells that its line goes on, and a line break put
// into a piece begins a line.
#pragma once

#include <QPlainTextEdit>
#include <functional>
#include <vector>

namespace pindrel {

class ArticleEdit : public QPlainTextEdit {
    Q_OBJECT
  public:
    // to_code_page: a text as the store's code page can hold it.
    ArticleEdit(std::function<QString(const QString&)> to_code_page, QWidget* parent = nullptr);

    // The word of the editor under a point of its viewport (empty when there is none).
    QString wordAt(const QPoint& viewport_position) const;

    // Puts text in at the caret, in place of the selection, as the user's edit.
    void insertLines(const QString& text);

    // The positions of the characters in sight, and `margin` more on each side, a range for
    // each line of text on screen, from top to bottom.
    struct Span {
        int from = 0;
        int to = 0;
    };
    std::vector<Span> positionsInSight(int margin) const;

    // Long lines broken at the editor's width, with no horizontal scroll bar, or each on one
    // line of the screen behind one. Only the display changes: the text stays as it is.
    void setWrapping(bool wrap);
    // Where the sign that a piece's line goes on is drawn, in the viewport (empty after a block
    // that ends its line).
    QRectF lineGoesOnBox(const QTextBlock& block) const;

  signals:
    // Ctrl+V, Shift+Insert: the program's paste command runs instead of the editor's own.
    void pasteRequested();
    // A left click on a link; the address it opens.
    void linkClicked(const QString& address);
    // Other characters came into sight: scrolled or resized.
    void sightChanged();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    // A selection across the pieces of a line is copied as that line's characters.
    QMimeData* createMimeDataFromSelection() const override;
    // Underlines the links of the lines on screen. Drawn over the text, not kept in it: marking
    // needs no layout for lines out of sight and is never an edit.
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void draw_links(QPainter& painter, const QTextBlock& block, const QRectF& box);
    void draw_line_goes_on(QPainter& painter, const QTextBlock& block);
    void RichEditArticleMouseDown(const QPoint& viewport_position);
    void RichEditArticleClick();

    std::function<QString(const QString&)> to_code_page_;
    // The word under the last mouse press, and whether that press was the left button's.
    QString clicked_word_;
    bool left_pressed_ = false;
};

}  // namespace pindrel
