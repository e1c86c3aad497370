// Fills the plain-text editor with a record's text. A short text goes in at once. A long one (a
// record of a million lines takes seconds to lay out) shows its first lines at once and the rest
// a slice at a time between events, so the window keeps answering; the editor is read-only until
// the text is complete, and finish() completes it at once for anything that reads it. A very
// long line goes in as pieces, one block each (see ui/editor_lines.h), and counts as that many
// lines here.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

#include "ui/editor_lines.h"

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
    bool filling() const { return filling_; }
    // Where the last text filled in was cut into pieces; complete once `done` runs.
    const PieceBreaks& breaks() const { return breaks_; }

    // Blocks shown at once, then blocks added between two events (about 20 ms of layout), and
    // at most so many UTF-16 units each time, for pieces of long lines.
    static constexpr int kLinesAtOnce = 20000;
    static constexpr int kLinesASlice = 5000;
    static constexpr qsizetype kUnitsAtOnce = qsizetype{1} << 20;
    static constexpr qsizetype kUnitsASlice = qsizetype{1} << 19;

  private:
    void append(qsizetype blocks, qsizetype units);
    void complete();

    QPlainTextEdit* editor_;
    QTimer timer_;
    QString rest_;
    bool filling_ = false;
    // The next block to put in begins at at_, in a line that ends at line_end_; it continues
    // the block before when that was a piece of the same line.
    qsizetype at_ = 0;
    qsizetype line_end_ = 0;
    bool continuing_ = false;
    bool first_ = true;
    PieceBreaks breaks_;
    std::function<void()> done_;
};

}  // namespace pindrel
