// The session's end on POSIX systems: SIGTERM, SIGHUP and SIGINT end the guarded run
// as closing the window does, whatever is on the screen when they come.

#include <QPointer>
#include <QTest>
#include <QTimer>
#include <csignal>

#include "calculator/failures.h"
#include "modal_box.h"
#include "shell/desktop_shell.h"
#include "shell/start_up.h"

namespace {

const QString kTitle = QStringLiteral("Sample");
const QString kNotice = QStringLiteral("0で割れません。");

// What is on the screen when the signal comes.
enum class OnScreen { Window, Notice, StartUpFailureBox };

}  // namespace

Q_DECLARE_METATYPE(OnScreen)

class TerminationSignalsTest : public QObject {
  Q_OBJECT

 private slots:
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
    QCOMPARE(dentaku::RunGuarded(*qApp, shell, window), 0);
    QCOMPARE(onBox.Seen(), onScreen != OnScreen::Window);
    QCOMPARE(noticeReturned, onScreen == OnScreen::Notice);
    QVERIFY(!shown);
    for (const QWidget* left : QApplication::topLevelWidgets()) QVERIFY(!left->isVisible());
  }
};

QTEST_MAIN(TerminationSignalsTest)
#include "termination_signals_test.moc"
