#include "shell/start_up.h"

#include <QApplication>
#include <exception>

#include "shell/termination_signals.h"

namespace dentaku {

int RunGuarded(QApplication& application, ShellServices& shell,
               const MainWindowFactory& createMainWindow, StartShowState showState) {
  // Log-out and Ctrl+C end the run as closing the window does, a start-up failure's
  // box included.
  const TerminationSignals sessionEnd;
  try {
    // 1. The one main window; a failure in building it means no window at all.
    const std::unique_ptr<QWidget> mainWindow = createMainWindow();
    // 2. Show it in the state the process was started with.
    ShowInState(*mainWindow, showState);
    // 3. Run until it closes; failures of a command are reported inside the window's
    //    own event handling, so anything caught here has escaped the loop.
    application.exec();
  } catch (const std::exception& failure) {
    shell.ReportFailure(failure);
  }
  return 0;
}

}  // namespace dentaku
