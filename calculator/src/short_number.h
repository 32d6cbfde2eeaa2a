#pragma once
// Reads the texts of the display's own shape in one pass: a sign or none, at most 19 digits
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
  // 4. The exponent: up to three digits stay below 500 until the last, so all are taken.
  int exponent = 0;
  if (i < n && (text[i] == 'E' || text[i] == 'e')) {
    bool negativeExponent = false;
    i += 1 + TakeSign(text, i + 1, negativeExponent);
    const auto digitAt = [&](std::size_t j) {
      return j < n ? static_cast<unsigned>(static_cast<unsigned char>(text[j])) - '0' : 10u;
    };
    const unsigned d0 = digitAt(i), d1 = digitAt(i + 1), d2 = digitAt(i + 2);
    const bool one = d0 < 10, two = one && d1 < 10, three = two && d2 < 10;
    const unsigned magnitude = three ? d0 * 100 + d1 * 10 + d2 : two ? d0 * 10 + d1 : one ? d0 : 0;
    exponent = negativeExponent ? -static_cast<int>(magnitude) : static_cast<int>(magnitude);
    i += static_cast<std::size_t>(one) + static_cast<std::size_t>(two) +
         static_cast<std::size_t>(three);
  }
  // 5. Nothing may follow, not even a blank.
  if (i != n) return std::nullopt;
  number.digits = integer.value * kUInt64PowersOfTen[fraction.length] + fraction.value;
  number.power = exponent - static_cast<int>(fraction.length);
  return number;
}

}  // namespace dentaku
