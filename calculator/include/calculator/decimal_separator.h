#pragma once
// The process-wide decimal separator that both number conversions read at each call;
// it does not watch the locale by itself.

#include <string_view>

namespace dentaku {

inline constexpr char kDefaultDecimalSeparator = '.';

char DecimalSeparator();
void SetDecimalSeparator(char separator);

// The user's separator: on Windows the thread locale's LOCALE_SDECIMAL, elsewhere the
// LC_NUMERIC radix character of the environment's locale, through
// DecimalSeparatorFromLocaleText.
char ReadLocaleDecimalSeparator();

// The separator that a locale's radix text gives: the text's byte when it is exactly one
// ASCII byte (below 0x80), else "." (a longer text, an empty one, or a byte that would be
// half a character in our UTF-8 texts, such as a code page's 0xB7 for a middle dot).
char DecimalSeparatorFromLocaleText(std::string_view radix);

}  // namespace dentaku
