#pragma once
// Where the caret goes in a line of text: grapheme and word steps, and the part of a
// pasted or dropped text that a one-line field takes. A grapheme is what a reader takes
// for one character: a base with its marks, a surrogate pair. Pure functions over the
// text; the grapheme steps look only at a short stretch around the position, so their
// cost never depends on the length of the line.

#include <QString>
#include <QStringView>

namespace dentaku {

// The next and the previous grapheme boundary (a caret position).
qsizetype NextGrapheme(QStringView text, qsizetype position);
qsizetype PreviousGrapheme(QStringView text, qsizetype position);
// The nearest grapheme boundary at or before the position, where a line may be cut
// without splitting a grapheme.
qsizetype GraphemeStart(QStringView text, qsizetype position);

// Word steps as a line edit makes them: a run of word separators (punctuation) or of
// other characters, then the white space after it.
qsizetype NextWord(QStringView text, qsizetype position);
qsizetype PreviousWord(QStringView text, qsizetype position);

// The code units that Backspace removes before the position: one, or a surrogate pair.
qsizetype BackspaceLength(QStringView text, qsizetype position);

// A paste or a drop into a one-line field: the text up to its first CR or LF.
QString FirstLine(QString text);

}  // namespace dentaku
