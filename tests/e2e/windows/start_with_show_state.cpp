// Starts a program the way a shortcut or another program can: with a show command in
// its start-up info. Waits for it and returns its exit code. For the end-to-end session
// under wine; nothing else.
//
//   start_with_show_state <show command> <program>

#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

int wmain(int argc, wchar_t* argv[]) {
  if (argc != 3) {
    std::fputs("usage: start_with_show_state <show command> <program>\n", stderr);
    return 2;
  }
  STARTUPINFOW info{};
  info.cb = sizeof info;
  info.dwFlags = STARTF_USESHOWWINDOW;
  info.wShowWindow = static_cast<WORD>(std::wcstoul(argv[1], nullptr, 10));
  // CreateProcessW may write into the command line.
  std::wstring commandLine = L"\"" + std::wstring(argv[2]) + L"\"";
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &info, &process)) {
    std::fprintf(stderr, "CreateProcessW failed: %lu\n", GetLastError());
    return 2;
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD code = 2;
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return static_cast<int>(code);
}
