#pragma once
// Reads the texts of the display's own shape quickly: a sign or none, at most 19 digits
// with at most one separator among them, and an exponent letter with a sign or none and at
// most three digits, nothing before or after. Any other text it leaves to the general
// reader in number_syntax.h, so it refuses nothing.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "digit_runs.h"
#include "number_syntax.h"

namespace dentaku {

// The value digits × 10^power, negated when `negative`.
struct ShortNumber {
  bool negative = false;
  // Every digit, integer and fraction alike, as one integer.
  std::uint64_t digits = 0;
  // k = x - f, between -1018 and 999.
  int power = 0;
};

// The exponent part that ends the text, read back from its last byte, so that its value
// does not wait for the digits before it: where it starts, the length of the text when
// there is none, and its value.
struct ExponentTail {
  std::size_t start = 0;
  int value = 0;
};

inline ExponentTail ReadExponentTail(std::string_view text) {
  const std::size_t n = text.size();
  // The j-th byte from the end, or '\0' before the text.
  const auto back = [&](std::size_t j) { return j < n ? text[n - 1 - j] : '\0'; };
  const auto digit = [&](std::size_t j) {
    return static_cast<unsigned>(static_cast<unsigned char>(back(j))) - '0';
  };
  // 1. Up to three digits, the units last.
  const unsigned d0 = digit(0), d1 = digit(1), d2 = digit(2);
  const bool one = d0 < 10, two = one && d1 < 10, three = two && d2 < 10;
  const unsigned magnitude = three ? d2 * 100 + d1 * 10 + d0 : two ? d1 * 10 + d0 : one ? d0 : 0;
  const std::size_t digits = static_cast<std::size_t>(one) + static_cast<std::size_t>(two) +
                             static_cast<std::size_t>(three);
  // 2. A sign or none, and 3. the letter.
  bool negative = false;
  const std::size_t signs = digits < n ? TakeSign(text, n - 1 - digits, negative) : 0;
  const char letter = back(digits + signs);
  if (letter != 'E' && letter != 'e') return {n, 0};
  return {n - 1 - digits - signs,
          negative ? -static_cast<int>(magnitude) : static_cast<int>(magnitude)};
}

// Empty when the text is not of this shape, whatever the general reader makes of it.
inline std::optional<ShortNumber> ReadShortNumber(const TextWords& words, char separator) {
  const std::string_view text = words.Text();
  const std::size_t n = text.size();
  ShortNumber number;
  // 1. A sign or none, with the digits right after it. A leading blank is skipped by the
  //    general reader even when the separator is a blank, so it is left to that reader.
  if (n != 0 && text[0] == ' ') return std::nullopt;
  std::size_t i = TakeSign(text, 0, number.negative);
  // 2. The integer digits, 3. the separator and the fraction digits; a digit or the
  //    separator is needed, and the digits must stay exact.
  const DigitRun integer = ReadDigitRun(words, i);
  i += integer.length;
  DigitRun fraction;
  const bool point = i < n && text[i] == separator;
  if (point) {
    fraction = ReadDigitRun(words, i + 1);
    i += 1 + fraction.length;
  }
  if ((integer.length == 0 && !point) || integer.length + fraction.length > kExactDigits)
    return std::nullopt;
  // 4. The exponent, or nothing, must follow at once. Read from the end, a separator that
  //    is an exponent letter looks like the exponent's start; such texts go to the general
  //    reader.
  const ExponentTail exponent = ReadExponentTail(text);
  if (i != exponent.start) return std::nullopt;
  number.digits = integer.value * kUInt64PowersOfTen[fraction.length] + fraction.value;
  number.power = exponent.value - static_cast<int>(fraction.length);
  return number;
}

}  // namespace dentaku
