// Closes a program as the Close of its taskbar button does: WM_SYSCOMMAND with SC_CLOSE
// posted to the shown window of that text which has no owner, the one a taskbar shows.
// For the end-to-end session under wine; nothing else.
//
//   close_from_taskbar <window text>

#include <windows.h>

#include <cstdio>
#include <string>

namespace {

struct Search {
  std::wstring text;
  HWND found = nullptr;
};

BOOL CALLBACK Find(HWND window, LPARAM searchPointer) {
  auto* search = reinterpret_cast<Search*>(searchPointer);
  wchar_t text[256] = {};
  GetWindowTextW(window, text, 256);
  if (text != search->text || !IsWindowVisible(window) || GetWindow(window, GW_OWNER)) return TRUE;
  search->found = window;
  return FALSE;
}

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
  if (argc != 2) {
    std::fputs("usage: close_from_taskbar <window text>\n", stderr);
    return 2;
  }
  Search search{argv[1]};
  EnumWindows(Find, reinterpret_cast<LPARAM>(&search));
  if (!search.found) {
    std::fputs("no shown window of that text without an owner\n", stderr);
    return 2;
  }
  return PostMessageW(search.found, WM_SYSCOMMAND, SC_CLOSE, 0) ? 0 : 2;
}
