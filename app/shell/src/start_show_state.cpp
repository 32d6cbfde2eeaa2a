#include "shell/start_show_state.h"

#include <QWidget>

#include "shell/application_window.h"

namespace dentaku {

namespace {

// Windows' show commands SW_SHOWMAXIMIZED and SW_SHOWMINNOACTIVE, by value: the rule
// is tested where windows.h is absent.
constexpr unsigned kShowMaximized = 3;
constexpr unsigned kShowMinimizedNoActive = 7;

}  // namespace

StartShowState StartShowStateFor(std::optional<unsigned> showCommand) {
  if (showCommand == kShowMaximized) return StartShowState::Maximized;
  if (showCommand == kShowMinimizedNoActive) return StartShowState::Minimized;
  return StartShowState::Normal;
}

void ShowInState(QWidget& window, StartShowState state) {
  switch (state) {
    case StartShowState::Maximized:
      window.showMaximized();
      return;
    case StartShowState::Minimized:
      if (!MinimiseProgramOf(window)) window.showMinimized();
      return;
    case StartShowState::Normal:
      window.show();
      return;
  }
}

}  // namespace dentaku
