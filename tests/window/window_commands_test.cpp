// The buttons driving the calculator through the entry field, its notice and its
// failures, used as a person would: typing into the entry, clicking the buttons.

#include <QtTest>
#include <cstring>

#include "calculator/calculator_state.h"
#include "form_fixture.h"
#include "window/form_description.h"

namespace {

// Puts a number into the entry as a person would after a click: click into the
// field, select its text, type over it.
void TypeOver(FormFixture& f, const QString& text) {
  QTest::mouseClick(f.form.Edit1, Qt::LeftButton);
  QTest::keyClick(f.form.Edit1, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(f.form.Edit1, text);
}

bool SameState(const dentaku::CalculatorState& a, const dentaku::CalculatorState& b) {
  return a.PendingOperator == b.PendingOperator &&
         std::memcmp(&a.Accumulator, &b.Accumulator, sizeof(float)) == 0 &&
         std::memcmp(&a.Operand, &b.Operand, sizeof(float)) == 0;
}

}  // namespace

class WindowCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void sequences_data() {
    QTest::addColumn<QStringList>("steps");  // a button's caption is clicked, else typed
    QTest::addColumn<QString>("shown");
    QTest::newRow("no precedence") << QStringList{"2", "+", "3", "*", "4", "="} << "20";
    QTest::newRow("sum") << QStringList{"12", "+", "5", "="} << "17";
    QTest::newRow("stored digits") << QStringList{"0.1", "+"} << "0.100000001490116";
    QTest::newRow("clear") << QStringList{"7", "*", "クリア"} << "0";
  }
  void sequences() {
    QFETCH(QStringList, steps);
    QFETCH(QString, shown);
    FormFixture f;
    QVERIFY(f.ShowActive());
    QStringList captions;
    for (const dentaku::ControlDescription& control : dentaku::kForm1Controls)
      if (control.kind == dentaku::ControlKind::Button)
        captions << QString::fromUtf8(control.caption);
    bool entryFocused = true;  // the first activation left a selected "0" there
    for (const QString& step : steps) {
      if (captions.contains(step)) {
        QPushButton* button = f.ButtonCaptioned(step);
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        entryFocused = false;
      } else if (entryFocused) {
        QTest::keyClicks(f.form.Edit1, step);
      } else {
        TypeOver(f, step);
        entryFocused = true;
      }
    }
    QCOMPARE(f.form.Edit1->text(), shown);
    QVERIFY(f.shell.failures.isEmpty());
    QVERIFY(f.shell.notices.isEmpty());
  }

  void failureIsReportedOnceAndNextCommandWorks() {
    FormFixture f;
    QVERIFY(f.ShowActive());
    QTest::keyClicks(f.form.Edit1, "6");
    QTest::mouseClick(f.form.Button1, Qt::LeftButton);
    const dentaku::CalculatorState before = f.state;
    TypeOver(f, "abc");
    QTest::mouseClick(f.form.Button3, Qt::LeftButton);
    QCOMPARE(f.shell.failures.size(), 1);
    QVERIFY(f.shell.failures.front().contains("'abc'"));
    QVERIFY(SameState(f.state, before));
    QCOMPARE(f.form.Edit1->text(), QStringLiteral("abc"));  // not reset
    QVERIFY(f.form.Button3->hasFocus());

    TypeOver(f, "4");
    QTest::mouseClick(f.form.Button5, Qt::LeftButton);
    QCOMPARE(f.form.Edit1->text(), QStringLiteral("10"));
    QCOMPARE(f.shell.failures.size(), 1);
  }

  void zeroDivisorNoticeWhileEntryShowsDivisor() {
    FormFixture f;
    QVERIFY(f.ShowActive());
    QStringList entryDuringNotice;
    f.shell.whileNoticeShown = [&] { entryDuringNotice << f.form.Edit1->text(); };
    QTest::keyClicks(f.form.Edit1, "8");
    QTest::mouseClick(f.form.Button4, Qt::LeftButton);
    TypeOver(f, "0");
    QTest::mouseClick(f.form.Button5, Qt::LeftButton);
    QCOMPARE(f.shell.notices, QStringList{"0で割れません。"});
    QCOMPARE(entryDuringNotice, QStringList{"0"});
    QVERIFY(f.shell.failures.isEmpty());
    QCOMPARE(f.form.Edit1->text(), QStringLiteral("8"));  // written after the notice
  }
};

QTEST_MAIN(WindowCommandsTest)
#include "window_commands_test.moc"
