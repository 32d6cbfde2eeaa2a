#include "calculator/decimal_separator.h"

#ifdef _WIN32
#include <windows.h>

#include <cstddef>
#else
#include <langinfo.h>
#include <locale.h>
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

char DecimalSeparatorFromLocaleText(std::string_view radix) {
  if (radix.size() == 1 && static_cast<unsigned char>(radix[0]) < 0x80) return radix[0];
  return kDefaultDecimalSeparator;
}

char ReadLocaleDecimalSeparator() {
#ifdef _WIN32
  // A buffer of two bytes takes a one-byte value and its terminator; a longer value makes
  // the call fail (0). The count includes the terminator.
  char buffer[2] = {};
  const int count = GetLocaleInfoA(GetThreadLocale(), LOCALE_SDECIMAL, buffer, sizeof buffer);
  if (count < 1) return kDefaultDecimalSeparator;
  return DecimalSeparatorFromLocaleText(
      std::string_view(buffer, static_cast<std::size_t>(count - 1)));
#else
  // A locale object of our own: the process's global locale stays untouched.
  locale_t locale = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
  if (locale == static_cast<locale_t>(0)) return kDefaultDecimalSeparator;
  const char* radix = nl_langinfo_l(RADIXCHAR, locale);
  const char separator = DecimalSeparatorFromLocaleText(radix != nullptr ? radix : "");
  freelocale(locale);
  return separator;
#endif
}

}  // namespace dentaku
