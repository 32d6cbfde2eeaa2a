#include "shell/start_show_state.h"

#include <QWidget>

#ifdef _WIN32
#include <windows.h>
#endif

namespace dentaku {

StartShowState ReadStartShowState() {
#ifdef _WIN32
  STARTUPINFOW info{};
  info.cb = sizeof info;
  GetStartupInfoW(&info);
  if (info.dwFlags & STARTF_USESHOWWINDOW) {
    if (info.wShowWindow == SW_SHOWMAXIMIZED) return StartShowState::Maximized;
    if (info.wShowWindow == SW_SHOWMINNOACTIVE) return StartShowState::Minimized;
  }
#endif
  return StartShowState::Normal;
}

void ShowInState(QWidget& window, StartShowState state) {
  switch (state) {
    case StartShowState::Maximized:
      window.showMaximized();
      return;
    case StartShowState::Minimized:
      window.showMinimized();
      return;
    case StartShowState::Normal:
      window.show();
      return;
  }
}

}  // namespace dentaku
