// The system side of the start show state: Windows' start-up info of this process;
// elsewhere there is none.

#include "shell/start_show_state.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace dentaku {

StartShowState ReadStartShowState() {
  std::optional<unsigned> showCommand;
#ifdef _WIN32
  STARTUPINFOW info{};
  info.cb = sizeof info;
  GetStartupInfoW(&info);
  if (info.dwFlags & STARTF_USESHOWWINDOW) showCommand = info.wShowWindow;
#endif
  return StartShowStateFor(showCommand);
}

}  // namespace dentaku
