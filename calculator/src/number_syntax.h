#pragma once
// Splits an entry text into the parts of a number by the syntax rules alone; it computes
// no value and knows nothing of ranges.

#include <cstdint>
#include <optional>
#include <string_view>

#include "digit_runs.h"

namespace dentaku {

struct NumberSyntax {
  bool negative = false;
  std::string_view integerDigits;
  std::string_view fractionDigits;
  // The exponent with its sign; its magnitude stays below 5000.
  std::int64_t exponent = 0;
};

constexpr bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Empty when the text is no number by its form.
inline std::optional<NumberSyntax> ReadNumberSyntax(std::string_view text, char separator) {
  NumberSyntax syntax;
  std::size_t i = 0;
  const std::size_t n = text.size();
  const auto takeDigits = [&] {
    const std::size_t begin = i;
    if constexpr (kEightDigitsAtATime) {
      while (n - i >= 8 && AreEightDigits(LoadEight(text.data() + i))) i += 8;
    }
    while (i < n && IsDigit(text[i])) ++i;
    return text.substr(begin, i - begin);
  };
  // 1. Leading blanks (0x20 only).
  while (i < n && text[i] == ' ') ++i;
  // 2. At most one sign, with the digits right after it.
  if (i < n && (text[i] == '+' || text[i] == '-')) syntax.negative = text[i++] == '-';
  // 3. Integer digits.
  syntax.integerDigits = takeDigits();
  // 4. The separator and fraction digits.
  bool tookSeparator = false;
  if (i < n && text[i] == separator) {
    ++i;
    tookSeparator = true;
    syntax.fractionDigits = takeDigits();
  }
  // 5. A digit or the separator is needed.
  if (syntax.integerDigits.empty() && !tookSeparator) return std::nullopt;
  // 6. The exponent: digits are taken only while the value is below 500, so from 5000
  //    up one digit is left over and step 8 refuses it.
  if (i < n && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    bool negativeExponent = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
    std::int64_t v = 0;
    while (i < n && v < 500 && IsDigit(text[i])) v = v * 10 + (text[i++] - '0');
    syntax.exponent = negativeExponent ? -v : v;
  }
  // 7. Trailing blanks.
  while (i < n && text[i] == ' ') ++i;
  // 8. Nothing may be left.
  if (i != n) return std::nullopt;
  return syntax;
}

}  // namespace dentaku
