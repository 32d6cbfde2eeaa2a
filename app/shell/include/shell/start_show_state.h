#pragma once
// The state in which the main window first shows: what the process was started with
// on Windows, the normal state elsewhere. It reads nothing but the start-up info.

class QWidget;

namespace dentaku {

enum class StartShowState { Normal, Maximized, Minimized };

StartShowState ReadStartShowState();

void ShowInState(QWidget& window, StartShowState state);

}  // namespace dentaku
