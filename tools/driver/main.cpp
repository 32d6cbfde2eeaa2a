// dentaku-driver: speaks to the calculator core one request a line on standard input,
// one response after another on standard output, flushed after each.

#include <cstdio>
#include <iostream>
#include <string>

#include "calculator/decimal_separator.h"
#include "requests.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

int main() {
#ifdef _WIN32
  // Bytes pass unchanged: no CR LF translation either way.
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  std::ios::sync_with_stdio(false);
  // Answers never depend on the machine's locale.
  dentaku::SetDecimalSeparator('.');
  dentaku::RequestHandler handler;
  std::string line;
  while (std::getline(std::cin, line)) {
    for (const std::string& response : handler.Handle(line)) std::cout << response << '\n';
    std::cout.flush();
  }
  return 0;
}
