#pragma once
// Both conversions spelt out step by step with the model's general operations: slow and
// plain, the yardstick that the library's shortcuts must meet exactly. No parsing: a text
// comes in as its parts.

#include <cstdint>
#include <optional>
#include <string>

#include "calculator/extended.h"
#include "calculator/powers_of_ten.h"

namespace dentaku::testing {

// A number's parts: its sign, all its digits (integer and fraction) and k = x - f.
struct ReferenceParts {
  bool negative = false;
  std::string digits;
  std::int64_t k = 0;
};

// The value of a number, or empty when a step overflows.
inline std::optional<Extended> ReferenceValue(const ReferenceParts& parts) {
  Extended a{};
  for (const char d : parts.digits) {
    a = Add(Multiply(a, FromUInt64(10)), FromUInt64(static_cast<std::uint64_t>(d - '0')));
    if (!IsFinite(a)) return std::nullopt;
  }
  a = ScaleByPowerOfTen(a, parts.k);
  if (!IsFinite(a)) return std::nullopt;
  return parts.negative ? Negate(a) : a;
}

// The display text of a finite single.
inline std::string ReferenceText(float v, char separator) {
  Extended magnitude = WidenSingle(v);
  if (IsZero(magnitude)) return "0";
  const bool negative = IsNegative(magnitude);
  if (negative) magnitude = Negate(magnitude);
  // The decimal exponent estimate, floor(e2 × 19728 / 65536) + 1 by integer division.
  const std::int64_t e2 = BiasedExponent(magnitude) - kExtendedBias;
  const std::int64_t scaled = e2 * 19728;
  std::int64_t exponent = (scaled >= 0 ? scaled / 65536 : -((-scaled + 65535) / 65536)) + 1;
  Extended t = RoundToInteger(ScaleByPowerOfTen(magnitude, 18 - exponent));
  if (ToUInt64(t) >= 1'000'000'000'000'000'000) {
    t = RoundToInteger(Divide(t, FromUInt64(10)));
    ++exponent;
  }
  std::string digits = std::to_string(ToUInt64(t)).substr(0, 15);
  if (std::to_string(ToUInt64(t))[15] >= '5') {
    digits = std::to_string(std::stoull(digits) + 1);
    if (digits.size() > 15) {
      digits = "1";
      ++exponent;
    }
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string text = negative ? "-" : "";
  if (exponent >= 1 && exponent <= 15) {
    const auto e = static_cast<std::size_t>(exponent);
    if (digits.size() <= e) return text + digits + std::string(e - digits.size(), '0');
    return text + digits.substr(0, e) + separator + digits.substr(e);
  }
  if (exponent >= -3 && exponent <= 0)
    return text + "0" + separator + std::string(static_cast<std::size_t>(-exponent), '0') + digits;
  text += digits.substr(0, 1);
  if (digits.size() > 1) text += separator + digits.substr(1);
  return text + "E" + std::to_string(exponent - 1);
}

}  // namespace dentaku::testing
