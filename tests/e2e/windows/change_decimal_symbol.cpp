// Changes the user's decimal symbol as the regional settings do: the user's locale
// setting, then WM_SETTINGCHANGE to every top-level window. For the end-to-end session
// under wine; nothing else.
//
//   change_decimal_symbol <symbol>

#include <windows.h>

#include <cstdio>

int wmain(int argc, wchar_t* argv[]) {
  if (argc != 2) {
    std::fputs("usage: change_decimal_symbol <symbol>\n", stderr);
    return 2;
  }
  if (!SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, argv[1])) {
    std::fprintf(stderr, "SetLocaleInfoW failed: %lu\n", GetLastError());
    return 2;
  }
  DWORD_PTR answer = 0;
  if (!SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"),
                           SMTO_ABORTIFHUNG, 5000, &answer)) {
    std::fprintf(stderr, "WM_SETTINGCHANGE was not delivered: %lu\n", GetLastError());
    return 2;
  }
  return 0;
}
