// The guarded run: a failure while building the window shows only the error box, and
// the exit code is 0 whichever way the run ends.

#include "shell/start_up.h"

#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <stdexcept>

#include "calculator/failures.h"
#include "modal_box.h"
#include "shell/desktop_shell.h"
#include "shell/message_dialog.h"

namespace {

// The shell is built with this title, and the error box must carry the same title.
const QString kTitle = QStringLiteral("Sample");

}  // namespace

Q_DECLARE_METATYPE(dentaku::StartShowState)

class StartUpTest : public QObject {
  Q_OBJECT

 private slots:
  // The expected text is the exception's message with the final-character rule applied, for
  // dentaku::Exception and for any other std::exception alike.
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
    // The callback runs inside the box's own event loop: it records what the box shows, then
    // presses Return so that RunGuarded can return.
    const OnModalBox onBox([&](QWidget* box) {
      seenName = box->objectName();
      seenTitle = box->windowTitle();
      seenText = box->findChild<QLabel*>(dentaku::MessageDialog::kTextName)->text();
      // The count must come out at 1, meaning only the box is visible and no part of the failed
      // window is.
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) visible << w;
      QTest::keyClick(box, Qt::Key_Return);
    });
    // The return type is given because the body only throws and no type could be deduced from it.
    const auto failingWindow = [ownFamily]() -> std::unique_ptr<QWidget> {
      if (ownFamily) throw dentaku::Exception("フォームを読めません");
      throw std::runtime_error("bad_alloc");
    };
    // The run returns 0 even though building the window failed.
    QCOMPARE(dentaku::RunGuarded(*qApp, shell, failingWindow), 0);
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
    // A QPointer clears itself when its widget is deleted, which lets the last check see that the
    // run destroyed the window.
    QPointer<QWidget> shown;
    Qt::WindowStates seenState;
    bool visibleWhileRunning = false;
    const auto window = [&] {
      auto made = std::make_unique<QWidget>();
      shown = made.get();
      return made;
    };
    // A zero-delay timer fires once RunGuarded's event loop is running, after the window is shown;
    // closing the window there ends the run.
    QTimer::singleShot(0, [&] {
      visibleWhileRunning = shown && shown->isVisible();
      seenState = shown ? shown->windowState() : Qt::WindowStates();
      if (shown) shown->close();
    });
    QCOMPARE(dentaku::RunGuarded(*qApp, shell, window, state), 0);
    QVERIFY(visibleWhileRunning);
    // Only the maximised and minimised bits are compared, so other state bits such as the active
    // flag do not affect the check.
    QCOMPARE(seenState & (Qt::WindowMaximized | Qt::WindowMinimized), windowState);
    QVERIFY(!shown);  // the run owns the window and ends it
  }
};

QTEST_MAIN(StartUpTest)
#include "start_up_test.moc"
