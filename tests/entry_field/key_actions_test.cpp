// What a key does to the field, without a display: which key texts type (printable text,
// a whole surrogate pair, format characters and private use; not control characters,
// half a pair or Ctrl combinations), and where each caret key takes the caret, under
// both habits for the arrows over a selection: to its edge, or a step from the caret as
// on Windows.

#include <QKeyEvent>
#include <QtTest>

#include "caret_moves.h"
#include "case_table.h"
#include "edit_keys.h"
#include "line_editor.h"

using namespace Qt::Literals::StringLiterals;

Q_DECLARE_METATYPE(dentaku::EditAction)

namespace {

constexpr int kNoMove = -1;

struct KeyCase {
  const char* row;
  QString text;
  Qt::KeyboardModifiers modifiers;
  bool typed;
};

const KeyCase kKeyCases[] = {
    {"digit", u"7"_s, {}, true},
    {"shifted", u"+"_s, Qt::ShiftModifier, true},
    {"AltGr", u"@"_s, Qt::ControlModifier | Qt::AltModifier, true},
    {"surrogate pair", QString::fromUtf16(u"\U0001F600"), {}, true},
    {"zero-width joiner", u"\u200D"_s, {}, true},
    {"private use", u"\uE000"_s, {}, true},
    {"lone high surrogate", u"\xD83D"_s, {}, false},
    {"high surrogate, then no low one", u"\xD83Dx"_s, {}, false},
    {"lone low surrogate", u"\xDE00"_s, {}, false},
    {"control character", u"\x01"_s, {}, false},
    {"Ctrl+C", u"c"_s, Qt::ControlModifier, false},
    {"no text", QString(), {}, false},
};

}  // namespace

class KeyActionsTest : public QObject {
  Q_OBJECT

 private slots:
  void moves_data() {
    using dentaku::EditAction;
    QTest::addColumn<EditAction>("action");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("toEdge");     // where the edge habit takes the caret
    QTest::addColumn<int>("fromCaret");  // and where the stepping habit does
    QTest::addColumn<bool>("extends");
    // Arrows over a selection made to the left: the two habits part.
    QTest::newRow("Right over a selection")
        << EditAction::Right << "12345" << 3 << 1 << 3 << 2 << false;
    QTest::newRow("Left over a selection")
        << EditAction::Left << "12345" << 1 << 3 << 1 << 2 << false;
    // Without a selection, and with Shift, both step from the caret.
    QTest::newRow("Right") << EditAction::Right << u"1e\u0301"_s << 1 << 1 << 3 << 3 << false;
    QTest::newRow("Left") << EditAction::Left << u"1e\u0301"_s << 3 << 3 << 1 << 1 << false;
    QTest::newRow("Shift+Right over a selection")
        << EditAction::SelectRight << "12345" << 3 << 1 << 2 << 2 << true;
    QTest::newRow("Shift+Left over a selection")
        << EditAction::SelectLeft << "12345" << 1 << 3 << 2 << 2 << true;
    QTest::newRow("Home") << EditAction::Home << "12" << 1 << 2 << 0 << 0 << false;
    QTest::newRow("End") << EditAction::End << "12" << 1 << 0 << 2 << 2 << false;
    QTest::newRow("Shift+Home") << EditAction::SelectToHome << "12" << 2 << 2 << 0 << 0 << true;
    QTest::newRow("Shift+End") << EditAction::SelectToEnd << "12" << 0 << 0 << 2 << 2 << true;
    QTest::newRow("Ctrl+Right") << EditAction::WordRight << "12 34" << 3 << 0 << 3 << 3 << false;
    QTest::newRow("Ctrl+Left") << EditAction::WordLeft << "12 34" << 0 << 5 << 3 << 3 << false;
    QTest::newRow("Ctrl+Shift+Right")
        << EditAction::SelectWordRight << "12+34" << 0 << 0 << 2 << 2 << true;
    QTest::newRow("Ctrl+Shift+Left")
        << EditAction::SelectWordLeft << "12+34" << 5 << 5 << 3 << 3 << true;
    // Edits move no caret of their own here.
    QTest::newRow("Backspace") << EditAction::Backspace << "12" << 2 << 2 << kNoMove << kNoMove
                               << false;
    QTest::newRow("Ctrl+Delete") << EditAction::DeleteWordRight << "12" << 0 << 0 << kNoMove
                                 << kNoMove << false;
  }
  void moves() {
    QFETCH(dentaku::EditAction, action);
    QFETCH(QString, text);
    QFETCH(int, anchor);
    QFETCH(int, caret);
    QFETCH(int, toEdge);
    QFETCH(int, fromCaret);
    QFETCH(bool, extends);
    dentaku::LineEditor editor;
    editor.SetText(text);
    editor.Select(anchor, caret);
    for (const bool collapse : {true, false}) {
      const std::optional<dentaku::CaretMove> move =
          dentaku::CaretMoveFor(action, editor, collapse);
      const int expected = collapse ? toEdge : fromCaret;
      if (expected == kNoMove) {
        QVERIFY(!move);
      } else {
        QVERIFY(move);
        QCOMPARE(move->position, expected);
        QCOMPARE(move->extendSelection, extends);
      }
    }
  }

  void typedText_data() { AddCaseRows(kKeyCases); }
  void typedText() {
    const KeyCase& c = CurrentCase(kKeyCases);
    const QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, c.modifiers, c.text);
    QCOMPARE(dentaku::IsTypedText(key), c.typed);
  }
};

QTEST_APPLESS_MAIN(KeyActionsTest)
#include "key_actions_test.moc"
