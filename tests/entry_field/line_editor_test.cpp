// The entry's model without a display: edits and undo steps on a text, as the text,
// caret and selection they leave; the changes it reports; and that it keeps outside the
// field only what undo needs (a paste is never copied into its undo step, and writing a
// short text lets go of a long one).

#include "line_editor.h"

#include <QtTest>
#include <functional>

namespace {

// One call on the editor.
using Step = std::function<void(dentaku::LineEditor&)>;
using Steps = QList<Step>;

Step Typed(const QString& text) {
  return [text](dentaku::LineEditor& editor) { editor.Type(text); };
}
Step Pasted(const QString& text) {
  return [text](dentaku::LineEditor& editor) { editor.Paste(text); };
}
Step CaretTo(qsizetype at) {
  return [at](dentaku::LineEditor& editor) { editor.MoveCaret(at, false); };
}
Step ExtendedTo(qsizetype at) {
  return [at](dentaku::LineEditor& editor) { editor.MoveCaret(at, true); };
}
Step Selected(qsizetype anchor, qsizetype caret) {
  return [=](dentaku::LineEditor& editor) { editor.Select(anchor, caret); };
}
const Step kBackspace = &dentaku::LineEditor::Backspace;
const Step kDelete = &dentaku::LineEditor::Delete;
const Step kSelectAll = &dentaku::LineEditor::SelectAll;
const Step kUndo = &dentaku::LineEditor::Undo;
const Step kRedo = &dentaku::LineEditor::Redo;

}  // namespace

Q_DECLARE_METATYPE(Step)

class LineEditorTest : public QObject {
  Q_OBJECT

 private slots:
  // Which edits one undo takes back, as a line edit groups them.
  void editsAndUndo_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("anchor");
    // Runs of one kind are one step.
    QTest::newRow("a run of typing")
        << "XY" << Steps{CaretTo(0), Typed("1"), Typed("2"), kUndo} << "XY" << 0 << 0;
    QTest::newRow("a run of Backspace")
        << "123" << Steps{kBackspace, kBackspace, kUndo} << "123" << 3 << 3;
    QTest::newRow("a run of Delete")
        << "123" << Steps{CaretTo(0), kDelete, kDelete, kUndo} << "123" << 0 << 0;
    // A caret move, a paste or another kind of edit ends the step.
    QTest::newRow("typing after a caret move")
        << "" << Steps{Typed("1"), CaretTo(0), Typed("2"), kUndo} << "1" << 0 << 0;
    QTest::newRow("typing, then Backspace")
        << "" << Steps{Typed("12"), kBackspace, kUndo} << "12" << 2 << 2;
    QTest::newRow("a paste between typing")
        << "" << Steps{Typed("1"), Pasted("23"), Typed("4"), kUndo, kUndo} << "1" << 1 << 1;
    // A replaced selection opens a step that the typing after it joins.
    QTest::newRow("typing over a selection")
        << "123" << Steps{Selected(1, 3), Typed("9"), kUndo} << "123" << 3 << 1;
    QTest::newRow("select all, type, Backspace")
        << "123" << Steps{kSelectAll, Typed("7"), kBackspace, kUndo} << "123" << 3 << 0;
    QTest::newRow("undo, then redo") << "" << Steps{Typed("12"), kUndo, kRedo} << "12" << 2 << 2;
    // Edits over a selection take just the selection.
    QTest::newRow("Backspace over a selection")
        << "12345" << Steps{Selected(1, 2), kBackspace} << "1345" << 1 << 1;
    QTest::newRow("Delete over a selection")
        << "12345" << Steps{Selected(4, 1), kDelete} << "15" << 1 << 1;
    QTest::newRow("a selection by the caret")
        << "12345" << Steps{CaretTo(1), ExtendedTo(3)} << "12345" << 3 << 1;
    QTest::newRow("Backspace removes a surrogate pair")
        << QString::fromUtf16(u"1\U0001F600") << Steps{kBackspace} << "1" << 1 << 1;
  }
  void editsAndUndo() {
    QFETCH(QString, start);
    QFETCH(Steps, steps);
    dentaku::LineEditor editor;
    editor.SetText(start);
    for (const Step& step : steps) step(editor);
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(int, anchor);
    QCOMPARE(editor.Text(), text);
    QCOMPARE(editor.Caret(), caret);
    QCOMPARE(editor.Anchor(), anchor);
  }

  // A program's text is one change over the whole line, and none when it is the same.
  void settingTheTextReportsOneChange() {
    dentaku::LineEditor editor;
    editor.SetText(QStringLiteral("0"));
    editor.TakeChanges();
    editor.SetText(QStringLiteral("12"));
    const std::vector<dentaku::TextChange> changes = editor.TakeChanges();
    QCOMPARE(changes.size(), std::size_t{1});
    QCOMPARE(changes.front().position, 0);
    QCOMPARE(changes.front().removed, QStringLiteral("0"));
    QCOMPARE(changes.front().insertedLength, 2);
    editor.SetText(QStringLiteral("12"));
    QVERIFY(editor.TakeChanges().empty());
  }

  void undoHoldsOnlyWhatLeftTheField() {
    const QString pasted(qsizetype{16} << 20, u'9');
    dentaku::LineEditor editor;
    editor.Paste(pasted);
    QCOMPARE(editor.HeldLength(), pasted.size());  // the field's text alone
    for (QChar digit : QStringLiteral("12345")) editor.Type(digit);
    QCOMPARE(editor.HeldLength(), pasted.size() + 5);
    editor.Undo();  // the typing goes out of the field and into its step
    QCOMPARE(editor.HeldLength(), pasted.size() + 5);
    editor.Undo();  // and the paste into its own
    QVERIFY(editor.Text().isEmpty());
    QCOMPARE(editor.HeldLength(), pasted.size() + 5);
    editor.Redo();
    QVERIFY(editor.Text() == pasted);

    editor.SelectAll();
    editor.Type(QStringLiteral("7"));  // the replaced text is kept once, for undo
    QCOMPARE(editor.HeldLength(), 1 + pasted.size());
    editor.Backspace();  // back into what was typed: nothing more to keep
    QCOMPARE(editor.HeldLength(), pasted.size());
    editor.Undo();
    QVERIFY(editor.Text() == pasted);

    editor.SetText(QStringLiteral("0"));  // as a command writes its result
    QCOMPARE(editor.HeldLength(), 1);
    QVERIFY(!editor.CanUndo());
  }
};

QTEST_APPLESS_MAIN(LineEditorTest)
#include "line_editor_test.moc"
