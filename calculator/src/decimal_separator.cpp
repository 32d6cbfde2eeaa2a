#include "calculator/decimal_separator.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <langinfo.h>
#include <locale.h>

#include <cstring>
#endif

namespace dentaku {

namespace {
// Only the GUI thread reads and sets it.
char g_decimalSeparator = kDefaultDecimalSeparator;
}  // namespace

char DecimalSeparator() {
  return g_decimalSeparator;
}

void SetDecimalSeparator(char separator) {
  g_decimalSeparator = separator;
}

char ReadLocaleDecimalSeparator() {
#ifdef _WIN32
  // A buffer of two bytes takes a one-byte value and its terminator; a longer value
  // makes the call fail. An empty value leaves the default too.
  char buffer[2] = {};
  if (GetLocaleInfoA(GetThreadLocale(), LOCALE_SDECIMAL, buffer, sizeof buffer) == 2)
    return buffer[0];
  return kDefaultDecimalSeparator;
#else
  // A locale object of our own: the process's global locale stays untouched.
  locale_t locale = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
  if (locale == static_cast<locale_t>(0)) return kDefaultDecimalSeparator;
  char separator = kDefaultDecimalSeparator;
  const char* radix = nl_langinfo_l(RADIXCHAR, locale);
  if (radix != nullptr && std::strlen(radix) == 1) separator = radix[0];
  freelocale(locale);
  return separator;
#endif
}

}  // namespace dentaku
