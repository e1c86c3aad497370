// The editor's blocks as the record's lines. A very long line is held in pieces (see
// edit/line_pieces.h), each block after its first marked as continuing the line before it:
// reading the text joins them back, and a line break the user types or pastes into a piece
// begins a line of its own.
#pragma once

#include <QString>
#include <QStringList>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <vector>

class QTextCursor;
class QTextDocument;

namespace pindrel {

// Whether a block goes on with the line of the block before it.
bool continues_line(const QTextBlock& block);
// The format of a block that does, made from a block's format.
QTextBlockFormat continuing(QTextBlockFormat format);
// The format of a block that begins a line.
QTextBlockFormat beginning_line(QTextBlockFormat format);

// The record's lines: the pieces of each line joined, and Shift+Enter's line separator ending a
// line as Enter does.
QStringList editor_lines(const QTextDocument& document);

// Puts text in at the cursor, in place of its selection, as one step to undo: each line break in
// it begins a line.
void insert_lines(QTextCursor& cursor, const QString& text);

// Where the pieces of long lines begin, as offsets of the text joined by line breaks: the
// places where the editor's text holds a block break the text has not. Positions of the text
// become the editor's by counting them.
class PieceBreaks {
  public:
    void clear() { breaks_.clear(); }
    void add(qsizetype at) { breaks_.push_back(at); }
    bool empty() const { return breaks_.empty(); }
    // The editor's position of the character at `at` (or of the end of what comes before it,
    // for the end of a range: left of a break there).
    qsizetype editor_position(qsizetype at, bool range_end = false) const;

  private:
    std::vector<qsizetype> breaks_;  // ascending
};

// The other way, for the editor as it is now: where its position stands in the text its lines
// give.
int text_position(const QTextDocument& document, int position);

}  // namespace pindrel
