#pragma once
// The guarded run of the program: build the main window, show it, run the event loop
// until it closes. It reports a failure that escapes any of these and never lets one
// change the outcome; how the window is built is the caller's.

#include <QWidget>
#include <functional>
#include <memory>

#include "shell/start_show_state.h"
#include "window/shell_services.h"

class QApplication;

namespace dentaku {

using MainWindowFactory = std::function<std::unique_ptr<QWidget>()>;

// Always returns 0: the program's exit code, also after a failure during start-up,
// which is then reported through the shell while no window is shown, and when SIGTERM,
// SIGHUP or SIGINT ends the run.
int RunGuarded(QApplication& application, ShellServices& shell,
               const MainWindowFactory& createMainWindow,
               StartShowState showState = StartShowState::Normal);

}  // namespace dentaku
