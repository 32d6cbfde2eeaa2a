#pragma once
// The process-wide decimal separator that both number conversions read at each call;
// it does not watch the locale by itself.

namespace dentaku {

inline constexpr char kDefaultDecimalSeparator = '.';

char DecimalSeparator();
void SetDecimalSeparator(char separator);

// The user's separator: on Windows the thread locale's LOCALE_SDECIMAL, elsewhere the
// LC_NUMERIC radix character of the environment's locale; "." unless it is exactly one byte.
char ReadLocaleDecimalSeparator();

}  // namespace dentaku
