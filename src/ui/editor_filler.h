// Fills the plain-text editor with a record's text. A short text goes in at once. A long one (a
// record of a million lines takes seconds to lay out) shows its first lines at once and the rest
// a slice at a time between events, so the window keeps answering; the editor is read-only until
// the text is complete, and finish() completes it at once for anything that reads it.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

class QPlainTextEdit;

namespace pindrel {

class EditorFiller : public QObject {
    Q_OBJECT
  public:
    explicit EditorFiller(QPlainTextEdit* editor, QObject* parent = nullptr);

    // Replaces the editor's text; `done` runs once the whole text is in, now or later. The
    // editor's own signals are blocked while the filler writes: filling is no edit.
    void fill(const QString& text, std::function<void()> done);
    // Appends what is still missing, at once.
    void finish();
    // Drops what is still missing (the editor is about to be emptied or refilled).
    void cancel();
    bool filling() const { return !rest_.isEmpty(); }

    // Lines shown at once, then lines added between two events (about 20 ms of layout).
    static constexpr int kLinesAtOnce = 20000;
    static constexpr int kLinesASlice = 5000;

  private:
    void append_slice(qsizetype lines);
    void complete();

    QPlainTextEdit* editor_;
    QTimer timer_;
    QString rest_;
    qsizetype rest_at_ = 0;
    std::function<void()> done_;
};

}  // namespace pindrel
