/*
 * Cuts a text at its line breaks and feeds the pieces to the editor from a zero-interval timer.
 * While a fill is under way rest_ holds the whole text and rest_at_ the line break where the next
 * piece starts. The timer and finish() both go through append_slice(), which calls complete() when
 * the end is reached.
 */
#include "ui/editor_filler.h"

#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>

namespace pindrel {
namespace {

// Where the text after `lines` line breaks from `from` begins (the end when it has fewer).
qsizetype after_lines(const QString& text, qsizetype from, qsizetype lines) {
    for (qsizetype at = from; at < text.size(); ++at)
        if (text[at] == u'\n' && --lines == 0) return at;
    return text.size();
}

}  // namespace

EditorFiller::EditorFiller(QPlainTextEdit* editor, QObject* parent)
    : QObject(parent), editor_(editor) {
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, [this] { append_slice(kLinesASlice); });
}

void EditorFiller::fill(const QString& text, std::function<void()> done) {
    // A fill still under way is dropped here, and its done never runs.
    cancel();
    done_ = std::move(done);
    const qsizetype first = after_lines(text, 0, kLinesAtOnce);
    {
        const QSignalBlocker quiet(editor_);
        editor_->setPlainText(first == text.size() ? text : text.left(first));
    }
    if (first == text.size()) return complete();
    rest_ = text;
    rest_at_ = first;  // the line break that ends the lines shown
    editor_->setReadOnly(true);
    timer_.start();
}

void EditorFiller::append_slice(qsizetype lines) {
    // The search starts one past the break at rest_at_, or that break would be counted again. With
    // rest_ "a\nb\nc", rest_at_ 1 and one line asked for, end is 3 and "\nb" goes in.
    const qsizetype end = after_lines(rest_, rest_at_ + 1, lines);
    {
        const QSignalBlocker quiet(editor_);
        QTextCursor at_end(editor_->document());
        at_end.movePosition(QTextCursor::End);
        at_end.insertText(rest_.sliced(rest_at_, end - rest_at_));
    }
    rest_at_ = end;
    if (rest_at_ == rest_.size()) complete();
}

void EditorFiller::finish() {
    if (filling()) append_slice(rest_.size());
}

void EditorFiller::cancel() {
    timer_.stop();
    rest_.clear();
    rest_at_ = 0;
    done_ = nullptr;
    editor_->setReadOnly(false);
}

void EditorFiller::complete() {
    // Moved out first because cancel() clears done_, and called last, so that it finds the editor
    // writable and may start another fill().
    auto done = std::move(done_);
    cancel();
    if (done) done();
}

}  // namespace pindrel
