/*
 * Writes a text into a plain-text editor in one or more appends. fill() empties the editor,
 * appends a first portion, then either completes or starts a timer whose ticks append the rest.
 * The position reached is kept between calls, so each append() resumes where the last one stopped,
 * even inside a long line. Completing and abandoning both go through cancel(), but only complete()
 * runs the callback.
 */
#include "ui/editor_filler.h"

#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>
#include <limits>
#include <string_view>

#include "edit/line_pieces.h"

namespace pindrel {

EditorFiller::EditorFiller(QPlainTextEdit* editor, QObject* parent)
    : QObject(parent), editor_(editor) {
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, [this] {
        append(kLinesASlice, kUnitsASlice);
        if (!filling_) complete();
    });
}

void EditorFiller::fill(const QString& text, std::function<void()> done) {
    // A fill still under way is dropped here, and its callback never runs.
    cancel();
    done_ = std::move(done);
    rest_ = text;
    at_ = 0;
    continuing_ = false;
    first_ = true;
    filling_ = true;
    breaks_.clear();
    {
        const QSignalBlocker quiet(editor_);
        editor_->setPlainText(QString());
    }
    append(kLinesAtOnce, kUnitsAtOnce);
    {
        // The caret stood where the text went in, and went on with it.
        const QSignalBlocker quiet(editor_);
        editor_->moveCursor(QTextCursor::Start);
    }
    // A text that fitted the first portion runs its callback before fill() returns.
    if (!filling_) return complete();
    editor_->setReadOnly(true);
    timer_.start();
}

void EditorFiller::append(qsizetype blocks, qsizetype units) {
    const QSignalBlocker quiet(editor_);
    QTextCursor at_end(editor_->document());
    at_end.movePosition(QTextCursor::End);
    at_end.beginEditBlock();
    // Whole lines in a row go in as one text, as they stand in rest_; a piece of a long line
    // goes in as a block of its own.
    qsizetype run_start = -1, run_end = -1;
    const auto put_run = [&] {
        if (run_end > run_start) at_end.insertText(rest_.sliced(run_start, run_end - run_start));
        run_start = run_end = -1;
    };
    // The unit budget is checked before each piece, so the last piece may overshoot it.
    for (qsizetype taken = 0; filling_ && blocks > 0 && taken < units; --blocks) {
        if (!continuing_) {
            line_end_ = rest_.indexOf(u'\n', at_);
            if (line_end_ < 0) line_end_ = rest_.size();
        }
        const qsizetype length = static_cast<qsizetype>(piece_length(
            std::u16string_view(reinterpret_cast<const char16_t*>(rest_.constData()) + at_,
                                static_cast<std::size_t>(line_end_ - at_))));
        if (continuing_) {
            // The waiting run holds the text before this piece, so it has to go in first.
            put_run();
            breaks_.add(at_);
            at_end.insertBlock(continuing(QTextBlockFormat()));
            at_end.insertText(rest_.sliced(at_, length));
        } else {
            if (first_) {
                first_ = false;  // into the emptied editor's block
                run_start = at_;
            } else if (run_start < 0) {
                // The line break before a new run lies outside it, so the block is opened here,
                // without the continuing mark a preceding piece would pass on.
                at_end.insertBlock(beginning_line(QTextBlockFormat()));
                run_start = at_;
            }
            // With "ab\ncd" the run grows from 0..2 to 0..5, and the break inside it makes the
            // second block.
            run_end = at_ + length;
        }
        taken += length + 1;
        at_ += length;
        continuing_ = at_ < line_end_;
        if (continuing_) continue;
        // After "ab\n" at_ becomes 3, the text's size, and one more turn adds the empty last line.
        if (line_end_ == rest_.size())
            filling_ = false;
        else
            at_ = line_end_ + 1;
    }
    put_run();
    at_end.endEditBlock();
}

void EditorFiller::finish() {
    if (!filling_) return;
    append(std::numeric_limits<qsizetype>::max(), std::numeric_limits<qsizetype>::max());
    complete();
}

void EditorFiller::cancel() {
    timer_.stop();
    rest_.clear();
    filling_ = false;
    // The breaks stay, since complete() passes through here and they are read afterwards.
    done_ = nullptr;
    editor_->setReadOnly(false);
}

void EditorFiller::complete() {
    // Taken out before cancel() empties it, and run last, so the callback may start another fill.
    auto done = std::move(done_);
    cancel();
    if (done) done();
}

}  // namespace pindrel
