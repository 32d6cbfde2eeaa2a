// The guarded run: a failure while building the window shows only the error box, and
// the exit code is 0 whichever way the run ends.

#include "shell/start_up.h"

#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <stdexcept>

#include "calculator/failures.h"
#include "modal_box.h"
#include "shell/desktop_shell.h"
#include "shell/message_dialog.h"

namespace {

const QString kTitle = QStringLiteral("Sample");
const QString kNotice = QStringLiteral("0で割れません。");

QApplication& App() {
  return *qobject_cast<QApplication*>(QCoreApplication::instance());
}

// What is on the screen when the signal comes.
enum class OnScreen { Window, Notice, StartUpFailureBox };

}  // namespace

Q_DECLARE_METATYPE(dentaku::StartShowState)
Q_DECLARE_METATYPE(OnScreen)

class StartUpTest : public QObject {
  Q_OBJECT

 private slots:
  void StartUpFailureShowsOnlyTheBox_data() {
    QTest::addColumn<bool>("ownFamily");
    QTest::addColumn<QString>("text");
    QTest::newRow("Exception family") << true << "フォームを読めません.";
    QTest::newRow("other exception") << false << "bad_alloc.";
  }
  void StartUpFailureShowsOnlyTheBox() {
    QFETCH(bool, ownFamily);
    QFETCH(QString, text);
    dentaku::DesktopShell shell(kTitle);
    QString seenText, seenTitle, seenName;
    QWidgetList visible;
    const OnModalBox onBox([&](QWidget* box) {
      seenName = box->objectName();
      seenTitle = box->windowTitle();
      seenText = box->findChild<QLabel*>(dentaku::MessageDialog::kTextName)->text();
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) visible << w;
      QTest::keyClick(box, Qt::Key_Return);
    });
    const auto failingWindow = [ownFamily]() -> std::unique_ptr<QWidget> {
      if (ownFamily) throw dentaku::Exception("フォームを読めません");
      throw std::runtime_error("bad_alloc");
    };
    QCOMPARE(dentaku::RunGuarded(App(), shell, failingWindow), 0);
    QVERIFY(onBox.Seen());
    QCOMPARE(seenName, QString(dentaku::kErrorBoxName));
    QCOMPARE(seenTitle, kTitle);
    QCOMPARE(seenText, text);
    QCOMPARE(visible.size(), 1);
  }

  void ClosingTheWindowEndsTheRun_data() {
    QTest::addColumn<dentaku::StartShowState>("state");
    QTest::addColumn<Qt::WindowStates>("windowState");
    QTest::newRow("normal") << dentaku::StartShowState::Normal << Qt::WindowStates();
    QTest::newRow("maximised") << dentaku::StartShowState::Maximized
                               << Qt::WindowStates(Qt::WindowMaximized);
    QTest::newRow("minimised") << dentaku::StartShowState::Minimized
                               << Qt::WindowStates(Qt::WindowMinimized);
  }
  void ClosingTheWindowEndsTheRun() {
    QFETCH(dentaku::StartShowState, state);
    QFETCH(Qt::WindowStates, windowState);
    dentaku::DesktopShell shell(kTitle);
    QPointer<QWidget> shown;
    Qt::WindowStates seenState;
    bool visibleWhileRunning = false;
    const auto window = [&] {
      auto made = std::make_unique<QWidget>();
      shown = made.get();
      return made;
    };
    QTimer::singleShot(0, [&] {
      visibleWhileRunning = shown && shown->isVisible();
      seenState = shown ? shown->windowState() : Qt::WindowStates();
      if (shown) shown->close();
    });
    QCOMPARE(dentaku::RunGuarded(App(), shell, window, state), 0);
    QVERIFY(visibleWhileRunning);
    QCOMPARE(seenState & (Qt::WindowMaximized | Qt::WindowMinimized), windowState);
    QVERIFY(!shown);  // the run owns the window and ends it
  }

  // Log-out (SIGTERM), a closed terminal (SIGHUP) and Ctrl+C (SIGINT) end the run as
  // closing the window does: exit code 0, the window gone, an open box closed with it.
  void SignalEndsTheRun_data() {
    QTest::addColumn<int>("signalNumber");
    QTest::addColumn<OnScreen>("onScreen");
    QTest::newRow("SIGTERM, window") << SIGTERM << OnScreen::Window;
    QTest::newRow("SIGTERM, notice") << SIGTERM << OnScreen::Notice;
    QTest::newRow("SIGTERM, start-up failure") << SIGTERM << OnScreen::StartUpFailureBox;
    QTest::newRow("SIGHUP, notice") << SIGHUP << OnScreen::Notice;
    QTest::newRow("SIGINT, window") << SIGINT << OnScreen::Window;
  }
  void SignalEndsTheRun() {
    QFETCH(int, signalNumber);
    QFETCH(OnScreen, onScreen);
    dentaku::DesktopShell shell(kTitle);
    QPointer<QWidget> shown;
    const auto window = [&]() -> std::unique_ptr<QWidget> {
      if (onScreen == OnScreen::StartUpFailureBox) throw dentaku::Exception("フォームを読めません");
      auto made = std::make_unique<QWidget>();
      shown = made.get();
      return made;
    };
    bool noticeReturned = false;
    QTimer::singleShot(0, [&] {
      if (onScreen == OnScreen::Window) std::raise(signalNumber);
      if (onScreen != OnScreen::Notice) return;
      shell.ShowNotice(kNotice);
      noticeReturned = true;
    });
    const OnModalBox onBox([signalNumber](QWidget*) { std::raise(signalNumber); });
    QCOMPARE(dentaku::RunGuarded(App(), shell, window), 0);
    QCOMPARE(onBox.Seen(), onScreen != OnScreen::Window);
    QCOMPARE(noticeReturned, onScreen == OnScreen::Notice);
    QVERIFY(!shown);
    for (const QWidget* left : QApplication::topLevelWidgets()) QVERIFY(!left->isVisible());
  }
};

QTEST_MAIN(StartUpTest)
#include "start_up_test.moc"
