// The entry's editor keeps outside the field only what undo needs: a paste is never
// copied into its undo step, and writing a short text lets go of a long one.

#include "line_editor.h"

#include <QtTest>

class LineEditorTest : public QObject {
  Q_OBJECT

 private slots:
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
    editor.Undo();
    QVERIFY(editor.Text() == pasted);

    editor.SetText(QStringLiteral("0"));  // as a command writes its result
    QCOMPARE(editor.HeldLength(), 1);
    QVERIFY(!editor.CanUndo());
  }
};

QTEST_MAIN(LineEditorTest)
#include "line_editor_test.moc"
