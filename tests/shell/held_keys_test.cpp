// A held key as the widgets see it: one press, repeats flagged as such, one release;
// the repeats of a key that closed a box never reach the window behind it, those of a
// key that opened one never close it, and a press after a release is a press wherever
// it lands, also where Qt never handed the release on or it reached no window of the
// program.

#include "shell/held_keys.h"

#include <QAbstractEventDispatcher>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#if QT_CONFIG(xcb)
#include <xcb/xproto.h>
#endif

#include "calculator/calculator_state.h"
#include "modal_box.h"
#include "shell/desktop_shell.h"
#include "window/form1.h"

using Repeats = dentaku::HeldKeys::Repeats;
Q_DECLARE_METATYPE(Repeats)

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

// The program's window on a calculator state of its own, with the real boxes.
struct FormWithBoxes {
  dentaku::DesktopShell shell{QStringLiteral("Sample")};
  dentaku::CalculatorState state;
  dentaku::TForm1 form{shell, state};

  bool ShowActive() {
    form.show();
    return QTest::qWaitForWindowActive(&form);
  }
};

#if QT_CONFIG(xcb)
// Return on X11 as Qt's xcb plug-in hands it to a window: the server's key code (that of
// a PC keyboard) as the native scan code, the server's time, never flagged as a repeat.
constexpr quint32 kReturnKeyCode = 36;
void SendX11Return(QWindow* window, QEvent::Type type, quint32 time) {
  QKeyEvent key(type, Qt::Key_Return, Qt::NoModifier, kReturnKeyCode, 0, 0, QStringLiteral("\r"));
  key.setTimestamp(time);
  QCoreApplication::sendEvent(window, &key);
}

// An event as the plug-in reads it from the server, before it makes a Qt event of it;
// whether that reaches a window is then Qt's affair.
void ReadX11Event(void* event) {
  qintptr result = 0;
  QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", event, &result);
}

void ReadX11ReturnRelease(quint32 time) {
  xcb_key_release_event_t release{};
  release.response_type = XCB_KEY_RELEASE;
  release.detail = kReturnKeyCode;
  release.time = time;
  ReadX11Event(&release);
}

// A window of the program gets the keyboard from another application's window.
void ReadX11FocusIn() {
  xcb_focus_in_event_t focusIn{};
  focusIn.response_type = XCB_FOCUS_IN;
  focusIn.detail = XCB_NOTIFY_DETAIL_NONLINEAR;
  focusIn.mode = XCB_NOTIFY_MODE_NORMAL;
  ReadX11Event(&focusIn);
}
#endif

}  // namespace

class HeldKeysTest : public QObject {
  Q_OBJECT

 private slots:
  void RepeatsAreFlagged_data() {
    QTest::addColumn<Repeats>("repeats");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QString>("seen");
    QTest::newRow("X11: repeats as plain presses") << Repeats::AsPresses << "PPPR"
                                                   << "PppR";
    QTest::newRow("repeats flagged by the platform") << Repeats::Flagged << "PppR"
                                                     << "PppR";
    QTest::newRow("repeat pairs flagged by the platform") << Repeats::Flagged << "PrprpR"
                                                          << "PrprpR";
    // A release that never came (Qt drops those for a window a box blocks) ends the
    // hold where the platform flags its repeats.
    QTest::newRow("a plain press where repeats are flagged") << Repeats::Flagged << "PPR"
                                                             << "PPR";
    for (const Repeats repeats : {Repeats::AsPresses, Repeats::Flagged}) {
      const char* platform = repeats == Repeats::AsPresses ? "X11" : "flagged";
      QTest::addRow("%s: a new press after the release", platform) << repeats << "PRPR"
                                                                   << "PRPR";
      QTest::addRow("%s: held down outside the program", platform) << repeats << "ppR"
                                                                   << "R";
      QTest::addRow("%s: released while another program had the keyboard", platform)
          << repeats << "P|PR"
          << "PPR";
    }
  }
  void RepeatsAreFlagged() {
    QFETCH(Repeats, repeats);
    QFETCH(QString, sent);
    QFETCH(QString, seen);
    const dentaku::HeldKeys heldKeys(*qApp, repeats);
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
    QTest::addColumn<Repeats>("repeats");
    QTest::newRow("repeats flagged") << Repeats::Flagged;
    QTest::newRow("X11: repeats as plain presses") << Repeats::AsPresses;
  }
  void EnterHeldOnABoxClicksNothingBehindIt() {
    QFETCH(Repeats, repeats);
    const bool repeatsFlagged = repeats == Repeats::Flagged;
    const dentaku::HeldKeys heldKeys(*qApp, repeats);
    FormWithBoxes shown;
    QVERIFY(shown.ShowActive());
    dentaku::TForm1& form = shown.form;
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

  // On X11 Enter on "*" opens the error box at its press; Qt drops the release, which
  // the server sends to the form that the box now blocks, and may read it even before
  // it hands on the press. The box must still close at the first Enter pressed while it
  // is up, and only there: a held Enter's repeats leave it up. In the box: "r" the
  // server's release read, "R" a release the box gets, "P" a press.
  void EnterThatOpenedABoxClosesItAtTheNextPress_data() {
    QTest::addColumn<bool>("releaseReadFirst");
    QTest::addColumn<QString>("inBox");
    QTest::addColumn<int>("closingPress");
    QTest::newRow("released at once, read with the press") << true << "P" << 1;
    QTest::newRow("released at once, read while the box is up") << false << "rP" << 1;
    QTest::newRow("held, then pressed again") << false << "PPrRP" << 3;
  }
  void EnterThatOpenedABoxClosesItAtTheNextPress() {
#if !QT_CONFIG(xcb)
    QSKIP("X11 only");
#else
    QFETCH(bool, releaseReadFirst);
    QFETCH(QString, inBox);
    QFETCH(int, closingPress);
    const dentaku::HeldKeys heldKeys(*qApp, Repeats::AsPresses);
    FormWithBoxes shown;
    QVERIFY(shown.ShowActive());
    dentaku::TForm1& form = shown.form;
    form.Edit1->setText(QStringLiteral("xyz"));
    form.Button3->setFocus(Qt::TabFocusReason);
    QSignalSpy clicks(form.Button3, &QPushButton::clicked);
    // The server's times: the press at 1000, its quick release at 1005, then one step
    // in the box every 10 ms.
    int pressesOnBox = 0;
    bool closed = false;
    const OnModalBox onBox([&](QWidget* box) {
      quint32 time = 1100;
      for (QChar step : inBox) {
        time += 10;
        if (step == u'r') ReadX11ReturnRelease(time);
        if (step == u'R') SendX11Return(box->windowHandle(), QEvent::KeyRelease, time);
        if (step != u'P') continue;
        ++pressesOnBox;
        SendX11Return(box->windowHandle(), QEvent::KeyPress, time);
        if ((closed = !box->isVisible())) break;
      }
      if (!closed) box->close();  // so that the test can tell what it saw
    });
    if (releaseReadFirst) ReadX11ReturnRelease(1005);
    SendX11Return(form.windowHandle(), QEvent::KeyPress, 1000);
    QVERIFY(onBox.Seen());
    QVERIFY2(closed, "the box stayed up");
    QCOMPARE(pressesOnBox, closingPress);
    QCOMPARE(clicks.count(), 1);
#endif
  }

  // A release that reaches no window of the program, as one that comes while a closing
  // box hands the focus on, is told by the keys down when a window of the program gets
  // the keyboard: Return pressed in one window, the other then activated; Return's next
  // plain press there is a new one unless Return is still down.
  void KeysUpWhenTheKeyboardComesBackEndTheirHolds_data() {
    QTest::addColumn<bool>("returnDown");
    QTest::addColumn<QString>("seen");
    QTest::newRow("Return up: a new press") << false << "P";
    QTest::newRow("Return still down: its repeat, which stays behind") << true << "";
  }
  void KeysUpWhenTheKeyboardComesBackEndTheirHolds() {
#if !QT_CONFIG(xcb)
    QSKIP("X11 only");
#else
    QFETCH(bool, returnDown);
    QFETCH(QString, seen);
    const dentaku::HeldKeys heldKeys(*qApp, Repeats::AsPresses, [returnDown] {
      dentaku::HeldKeys::Keymap down;
      down[kReturnKeyCode] = returnDown;
      return down;
    });
    KeyLog first;
    KeyLog second;
    const auto activate = [](KeyLog& log) {
      log.setFocusPolicy(Qt::StrongFocus);
      log.show();
      log.activateWindow();
      return QTest::qWaitForWindowActive(&log);
    };
    QVERIFY(activate(first));
    SendX11Return(first.windowHandle(), QEvent::KeyPress, 1000);
    QVERIFY(activate(second));
    ReadX11FocusIn();
    SendX11Return(second.windowHandle(), QEvent::KeyPress, 1100);
    QCOMPARE(first.seen, QStringLiteral("P"));
    QCOMPARE(second.seen, seen);
#endif
  }
};

QTEST_MAIN(HeldKeysTest)
#include "held_keys_test.moc"
