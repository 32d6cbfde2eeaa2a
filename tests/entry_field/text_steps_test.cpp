// Where the caret steps in a line, without a display: grapheme and word steps, and what
// Backspace takes, over combining marks, surrogate pairs and blanks.

#include "text_steps.h"

#include <QtTest>

using namespace Qt::Literals::StringLiterals;

namespace {

enum class Kind {
  NextGrapheme,
  PreviousGrapheme,
  GraphemeStart,
  NextWord,
  PreviousWord,
  Backspace
};

qsizetype StepOf(Kind kind, QStringView text, qsizetype position) {
  switch (kind) {
    case Kind::NextGrapheme:
      return dentaku::NextGrapheme(text, position);
    case Kind::PreviousGrapheme:
      return dentaku::PreviousGrapheme(text, position);
    case Kind::GraphemeStart:
      return dentaku::GraphemeStart(text, position);
    case Kind::NextWord:
      return dentaku::NextWord(text, position);
    case Kind::PreviousWord:
      return dentaku::PreviousWord(text, position);
    case Kind::Backspace:
      return dentaku::BackspaceLength(text, position);
  }
  return -1;
}

const QString kGrinning = QString::fromUtf16(u"\U0001F600");
// A combining mark outside the Basic Multilingual Plane: each is a surrogate pair.
const QString kCombiningStem = QString::fromUtf16(u"\U0001D165");

}  // namespace

class TextStepsTest : public QObject {
  Q_OBJECT

 private slots:
  void steps_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("expected");
    const auto row = [](const char* name, Kind kind, const QString& text, int position,
                        int expected) {
      QTest::newRow(name) << int(kind) << text << position << expected;
    };
    // Graphemes: a base with its marks and a surrogate pair are one step.
    row("next over a combining mark", Kind::NextGrapheme, u"e\u0301x"_s, 0, 2);
    row("next over a pair", Kind::NextGrapheme, "1" + kGrinning, 1, 3);
    row("previous over a pair", Kind::PreviousGrapheme, "1" + kGrinning, 3, 1);
    row("previous over a combining mark", Kind::PreviousGrapheme, u"xe\u0301"_s, 3, 1);
    // A cluster longer than the look-around is cut at its reach, after the pair the reach
    // ends in: 1 + 64 code units, never between a pair's halves.
    row("next in a long cluster", Kind::NextGrapheme, "a" + kCombiningStem.repeated(40), 0, 65);
    row("start inside a pair", Kind::GraphemeStart, "a" + kGrinning, 2, 1);
    row("start at a pair", Kind::GraphemeStart, "a" + kGrinning, 1, 1);
    row("start inside a combined character", Kind::GraphemeStart, u"ae\u0301"_s, 2, 1);
    row("start at the end", Kind::GraphemeStart, "a" + kGrinning, 3, 3);
    // Words: a run of separators or of other characters, then the blanks after it.
    row("next word over a blank", Kind::NextWord, "12 34", 0, 3);
    row("next word stops at a separator", Kind::NextWord, "12+34", 0, 2);
    row("next word over separators", Kind::NextWord, "+-12", 0, 2);
    row("next word from blanks", Kind::NextWord, "12  ", 2, 4);
    row("next word at the end", Kind::NextWord, "12", 2, 2);
    row("previous word from inside", Kind::PreviousWord, "12", 1, 0);
    row("previous word over a blank", Kind::PreviousWord, "12 34", 3, 0);
    row("previous word to its start", Kind::PreviousWord, "12 34", 5, 3);
    row("previous word stops at a separator", Kind::PreviousWord, "12+34", 3, 2);
    row("previous word over blanks only", Kind::PreviousWord, "  ", 2, 0);
    // Backspace: one code unit, or a pair.
    row("Backspace after a pair", Kind::Backspace, "1" + kGrinning, 3, 2);
    row("Backspace after a combining mark", Kind::Backspace, u"e\u0301"_s, 2, 1);
    row("Backspace after a lone low surrogate", Kind::Backspace, u"1\xDC00"_s, 2, 1);
  }
  void steps() {
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(int, expected);
    QCOMPARE(StepOf(Kind(kind), text, position), expected);
  }
};

QTEST_APPLESS_MAIN(TextStepsTest)
#include "text_steps_test.moc"
