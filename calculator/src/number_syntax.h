#pragma once
// Splits an entry text into sign, digits and exponent by its form alone; beyond the
// integers that short digit runs stand for it computes no value, and it knows nothing of
// ranges.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "digit_runs.h"

namespace dentaku {

struct NumberSyntax {
  bool negative = false;
  std::string_view integerDigits;
  std::string_view fractionDigits;
  // Each run's value when it has kExactDigits or fewer, read along with the form while
  // the digits are at hand.
  std::uint64_t integerValue = 0;
  std::uint64_t fractionValue = 0;
  // The exponent with its sign; its magnitude stays below 5000.
  std::int64_t exponent = 0;
};

constexpr bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// 1 when a sign stands at position i, which it then reports; 0 otherwise. Without a branch:
// whether a number carries a sign is as good as random.
inline std::size_t TakeSign(std::string_view text, std::size_t i, bool& negative) {
  const char c = i < text.size() ? text[i] : '\0';
  negative = c == '-';
  return c == '-' || c == '+' ? 1 : 0;
}

// Empty when the text is no number by its form. Internal linkage, so that its one reader
// takes it in whole rather than calling it.
static inline std::optional<NumberSyntax> ReadNumberSyntax(const TextWords& words, char separator) {
  const std::string_view text = words.Text();
  NumberSyntax syntax;
  std::size_t i = 0;
  const std::size_t n = text.size();
  const auto takeDigits = [&](std::uint64_t& value) {
    const DigitRun run = ReadDigitRun(words, i);
    value = run.value;
    i += run.length;
    return text.substr(i - run.length, run.length);
  };
  // 1. Leading blanks (0x20 only).
  while (i < n && text[i] == ' ') ++i;
  // 2. At most one sign, with the digits right after it.
  i += TakeSign(text, i, syntax.negative);
  // 3. Integer digits.
  syntax.integerDigits = takeDigits(syntax.integerValue);
  // 4. The separator and fraction digits.
  bool tookSeparator = false;
  if (i < n && text[i] == separator) {
    ++i;
    tookSeparator = true;
    syntax.fractionDigits = takeDigits(syntax.fractionValue);
  }
  // 5. A digit or the separator is needed.
  if (syntax.integerDigits.empty() && !tookSeparator) return std::nullopt;
  // 6. The exponent: digits are taken only while the value is below 500, so from 5000
  //    up one digit is left over and step 8 refuses it.
  if (i < n && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    bool negativeExponent = false;
    i += TakeSign(text, i, negativeExponent);
    // The first two digits without a branch on how many there are: far below 500, both
    // are taken whenever they stand.
    const auto digitAt = [&](std::size_t j) {
      return j < n ? static_cast<unsigned>(static_cast<unsigned char>(text[j])) - '0' : 10u;
    };
    const unsigned d0 = digitAt(i), d1 = digitAt(i + 1);
    const bool one = d0 < 10, two = one && d1 < 10;
    std::int64_t v = static_cast<std::int64_t>(two ? d0 * 10 + d1 : one ? d0 : 0);
    i += static_cast<std::size_t>(one) + static_cast<std::size_t>(two);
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
