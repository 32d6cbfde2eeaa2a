// The first activation: "0" in the entry, selected, with the focus; once per run.

#include <QDialog>
#include <QtTest>

#include "form_fixture.h"

namespace {
enum Interruption { AnotherWindow, MinimiseAndRestore, ModalBox };

// Restores a minimised window; true once it is shown again. A desktop may carry out the
// minimise after the restore was asked for (wine on openbox), and minimise it again.
bool Restored(QWidget& window) {
  if (window.isMinimized()) window.showNormal();
  return window.windowHandle()->isExposed();
}
}  // namespace

class ActivationTest : public QObject {
  Q_OBJECT

 private slots:
  void firstActivationPutsSelectedZeroInEntry() {
    FormFixture f;
    QVERIFY(f.form.Edit1->text().isEmpty());
    QVERIFY(f.ShowActive());
    QCOMPARE(f.form.Edit1->text(), QStringLiteral("0"));
    QCOMPARE(f.form.Edit1->selectedText(), QStringLiteral("0"));
    QVERIFY(f.form.Edit1->hasFocus());
    QTest::keyClicks(f.form.Edit1, "7");
    QCOMPARE(f.form.Edit1->text(), QStringLiteral("7"));
  }

  void neverAgain_data() {
    QTest::addColumn<int>("interruption");
    QTest::newRow("another window") << int(AnotherWindow);
    QTest::newRow("minimise and restore") << int(MinimiseAndRestore);
    QTest::newRow("modal box") << int(ModalBox);
  }
  void neverAgain() {
    QFETCH(int, interruption);
    FormFixture f;
    QVERIFY(f.ShowActive());
    f.form.Button3->setFocus(Qt::MouseFocusReason);
    f.form.Edit1->setText(QStringLiteral("5"));
    QWidget other;
    QDialog box;
    switch (interruption) {
      case AnotherWindow:
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        break;
      case MinimiseAndRestore:
        f.form.showMinimized();
        QTRY_VERIFY(f.form.isMinimized());
        // Activation is asked of the window manager only once the window is back.
        QTRY_VERIFY(Restored(f.form));
        break;
      case ModalBox:
        box.open();
        box.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&box));
        box.accept();
        break;
    }
    f.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.form));
    QCOMPARE(f.form.Edit1->text(), QStringLiteral("5"));
    QTRY_VERIFY(f.form.Button3->hasFocus());
    QVERIFY(f.shell.failures.isEmpty());
  }

  void clickOnNeverActiveWindowActivatesItFirst() {
    FormFixture f;
    f.form.Button1->click();  // "+" on the entry the activation put there
    QCOMPARE(f.form.Edit1->text(), QStringLiteral("0"));
    QCOMPARE(f.state.PendingOperator, dentaku::Pending::Add);
    QVERIFY(f.shell.failures.isEmpty());
  }
};

QTEST_MAIN(ActivationTest)
#include "activation_test.moc"
