// A held key as the widgets see it: one press, repeats flagged as such, one release;
// the repeats of a key that closed a box never reach the window behind it.

#include "shell/held_keys.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "calculator/calculator_state.h"
#include "modal_box.h"
#include "shell/desktop_shell.h"
#include "window/form1.h"

namespace {

// Writes down each key event that reaches it: P or R for a press or a release, lower
// case when flagged as an auto-repeat.
class KeyLog : public QWidget {
 public:
  QString seen;

 protected:
  void keyPressEvent(QKeyEvent* event) override { seen += event->isAutoRepeat() ? 'p' : 'P'; }
  void keyReleaseEvent(QKeyEvent* event) override { seen += event->isAutoRepeat() ? 'r' : 'R'; }
};

// Sends Space events through the window system: P, p, R, r as above; "|" for the
// program losing the keyboard to another application.
void Send(QWindow* window, const QString& events) {
  for (QChar step : events) {
    if (step == u'|') {
      emit qApp->applicationStateChanged(Qt::ApplicationInactive);
      continue;
    }
    const bool press = step.toUpper() == u'P';
    QTest::simulateEvent(window, press, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "),
                         step.isLower());
  }
}

void SendEnter(QWindow* window, bool press, bool autoRepeat) {
  QTest::simulateEvent(window, press, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"),
                       autoRepeat);
}

}  // namespace

class HeldKeysTest : public QObject {
  Q_OBJECT

 private slots:
  void RepeatsAreFlagged_data() {
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QString>("seen");
    QTest::newRow("X11: repeats as plain presses") << "PPPR"
                                                   << "PppR";
    QTest::newRow("repeats flagged by the platform") << "PppR"
                                                     << "PppR";
    QTest::newRow("repeat pairs flagged by the platform") << "PrprpR"
                                                          << "PrprpR";
    QTest::newRow("a new press after the release") << "PRPR"
                                                   << "PRPR";
    QTest::newRow("held down outside the program") << "ppR"
                                                   << "R";
    QTest::newRow("released while another program had the keyboard") << "P|PR"
                                                                     << "PPR";
  }
  void RepeatsAreFlagged() {
    QFETCH(QString, sent);
    QFETCH(QString, seen);
    const dentaku::HeldKeys heldKeys(*qApp);
    KeyLog log;
    log.setFocusPolicy(Qt::StrongFocus);
    log.show();
    QVERIFY(QTest::qWaitForWindowActive(&log));
    Send(log.windowHandle(), sent);
    QCOMPARE(log.seen, seen);
  }

  // Enter closes a box at its press; held on, it must not click the focused button of
  // the window that gets the activation back, though Enter's own repeats click there.
  void EnterHeldOnABoxClicksNothingBehindIt_data() {
    QTest::addColumn<bool>("repeatsFlagged");
    QTest::newRow("repeats flagged") << true;
    QTest::newRow("X11: repeats as plain presses") << false;
  }
  void EnterHeldOnABoxClicksNothingBehindIt() {
    QFETCH(bool, repeatsFlagged);
    const dentaku::HeldKeys heldKeys(*qApp);
    dentaku::DesktopShell shell(QStringLiteral("Sample"));
    dentaku::CalculatorState state;
    dentaku::TForm1 form(shell, state);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.Edit1->setText(QStringLiteral("5"));
    form.Button4->click();
    form.Edit1->setText(QStringLiteral("0"));
    form.Button5->setFocus(Qt::TabFocusReason);
    QSignalSpy clicks(form.Button5, &QPushButton::clicked);
    const OnModalBox onBox([](QWidget* box) { SendEnter(box->windowHandle(), true, false); });
    form.Button5->click();  // 5 ÷ 0 =: the notice
    QVERIFY(onBox.Seen());
    QTRY_COMPARE(QApplication::activeWindow(), &form);
    QCOMPARE(QApplication::focusWidget(), form.Button5);
    for (int repeat = 0; repeat < 3; ++repeat) SendEnter(form.windowHandle(), true, repeatsFlagged);
    SendEnter(form.windowHandle(), false, false);
    QCOMPARE(clicks.count(), 1);
    // Enter pressed afresh clicks as ever, and so do its repeats.
    SendEnter(form.windowHandle(), true, false);
    SendEnter(form.windowHandle(), true, repeatsFlagged);
    QCOMPARE(clicks.count(), 3);
  }
};

QTEST_MAIN(HeldKeysTest)
#include "held_keys_test.moc"
