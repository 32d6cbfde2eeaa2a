// Where the caret steps in a line, without a display: grapheme and word steps, and what
// Backspace takes, over combining marks, surrogate pairs and blanks.

#include "text_steps.h"

#include <QtTest>

#include "case_table.h"

using namespace Qt::Literals::StringLiterals;

namespace {

using TextStep = qsizetype (*)(QStringView text, qsizetype position);

const QString kGrinning = QString::fromUtf16(u"\U0001F600");
// A combining mark outside the Basic Multilingual Plane: each is a surrogate pair.
const QString kCombiningStem = QString::fromUtf16(u"\U0001D165");

struct StepCase {
  const char* row;
  TextStep step;
  QString text;
  int position;
  int expected;
};

const StepCase kStepCases[] = {
    // Graphemes: a base with its marks and a surrogate pair are one step.
    {"next over a combining mark", dentaku::NextGrapheme, u"e\u0301x"_s, 0, 2},
    {"next over a pair", dentaku::NextGrapheme, "1" + kGrinning, 1, 3},
    {"previous over a pair", dentaku::PreviousGrapheme, "1" + kGrinning, 3, 1},
    {"previous over a combining mark", dentaku::PreviousGrapheme, u"xe\u0301"_s, 3, 1},
    // A cluster longer than the look-around is cut at its reach, after the pair the reach
    // ends in: 1 + 64 code units, never between a pair's halves.
    {"next in a long cluster", dentaku::NextGrapheme, "a" + kCombiningStem.repeated(40), 0, 65},
    {"start inside a pair", dentaku::GraphemeStart, "a" + kGrinning, 2, 1},
    {"start at a pair", dentaku::GraphemeStart, "a" + kGrinning, 1, 1},
    {"start inside a combined character", dentaku::GraphemeStart, u"ae\u0301"_s, 2, 1},
    {"start at the end", dentaku::GraphemeStart, "a" + kGrinning, 3, 3},
    // Words: a run of separators or of other characters, then the blanks after it.
    {"next word over a blank", dentaku::NextWord, "12 34", 0, 3},
    {"next word stops at a separator", dentaku::NextWord, "12+34", 0, 2},
    {"next word over separators", dentaku::NextWord, "+-12", 0, 2},
    {"next word from blanks", dentaku::NextWord, "12  ", 2, 4},
    {"next word at the end", dentaku::NextWord, "12", 2, 2},
    {"previous word from inside", dentaku::PreviousWord, "12", 1, 0},
    {"previous word over a blank", dentaku::PreviousWord, "12 34", 3, 0},
    {"previous word to its start", dentaku::PreviousWord, "12 34", 5, 3},
    {"previous word stops at a separator", dentaku::PreviousWord, "12+34", 3, 2},
    {"previous word over blanks only", dentaku::PreviousWord, "  ", 2, 0},
    // Backspace: one code unit, or a pair.
    {"Backspace after a pair", dentaku::BackspaceLength, "1" + kGrinning, 3, 2},
    {"Backspace after a combining mark", dentaku::BackspaceLength, u"e\u0301"_s, 2, 1},
    {"Backspace after a lone low surrogate", dentaku::BackspaceLength, u"1\xDC00"_s, 2, 1},
};

}  // namespace

class TextStepsTest : public QObject {
  Q_OBJECT

 private slots:
  void steps_data() { AddCaseRows(kStepCases); }
  void steps() {
    const StepCase& c = CurrentCase(kStepCases);
    QCOMPARE(c.step(c.text, c.position), c.expected);
  }
};

QTEST_APPLESS_MAIN(TextStepsTest)
#include "text_steps_test.moc"
