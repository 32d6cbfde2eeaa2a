#pragma once
// The state in which the main window first shows: what the process was started with
// on Windows, the normal state elsewhere. It reads nothing but the start-up info.

#include <optional>

class QWidget;

namespace dentaku {

enum class StartShowState { Normal, Maximized, Minimized };

// The rule for the start-up info's show command (none when the info carries none):
// maximised and minimised-without-activation are kept, every other command shows normally.
StartShowState StartShowStateFor(std::optional<unsigned> showCommand);

// The system call: this process's start-up info through the rule above.
StartShowState ReadStartShowState();

// Minimised is the whole program minimised where an application window stands for it.
void ShowInState(QWidget& window, StartShowState state);

}  // namespace dentaku
