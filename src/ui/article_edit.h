// The editor of a record's text (RichEditArticle): a plain-text editor that underlines the links
// in its text, reports the link under a left click, hands its paste keys to the program's paste
// command, and lets text in by any other way (drag and drop, X11's middle-button selection) only
// as plain text in the store's code page.
#pragma once

#include <QPlainTextEdit>
#include <functional>

namespace pindrel {

class ArticleEdit : public QPlainTextEdit {
    Q_OBJECT
  public:
    // to_code_page: a text as the store's code page can hold it.
    ArticleEdit(std::function<QString(const QString&)> to_code_page, QWidget* parent = nullptr);

    // The word of the editor under a point of its viewport (empty when there is none).
    QString wordAt(const QPoint& viewport_position) const;

  signals:
    // Ctrl+V, Shift+Insert: the program's paste command runs instead of the editor's own.
    void pasteRequested();
    // A left click on a link; the address it opens.
    void linkClicked(const QString& address);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    // Underlines the links of the lines on screen. Drawn over the text, not kept in it: marking
    // needs no layout for lines out of sight and is never an edit.
    void paintEvent(QPaintEvent* event) override;

  private:
    void RichEditArticleMouseDown(const QPoint& viewport_position);
    void RichEditArticleClick();

    std::function<QString(const QString&)> to_code_page_;
    // The word under the last mouse press, and whether that press was the left button's.
    QString clicked_word_;
    bool left_pressed_ = false;
};

}  // namespace pindrel
