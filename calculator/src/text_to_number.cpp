#include "calculator/text_to_number.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "calculator/decimal_separator.h"
#include "calculator/failures.h"
#include "calculator/powers_of_ten.h"
#include "digit_runs.h"
#include "number_syntax.h"

namespace dentaku {

namespace {

// a := a × 10 + d for each digit, both operations rounded. While the exact result stays
// an integer below 2^64 neither operation rounds, so plain integers give the same value.
class DigitAccumulator {
 public:
  // False once the value has overflowed the extended range; it then stays infinite.
  bool Take(std::string_view digits) {
    std::size_t i = 0;
    if (!inModel_) {
      // Nineteen digits, leading zeros included, never reach 2^64: no check needed.
      const std::size_t unchecked =
          std::min(digits.size(), kUncheckedDigits - std::min(kUncheckedDigits, taken_));
      if constexpr (kEightDigitsAtATime) {
        for (; unchecked - i >= 8; i += 8)
          exact_ = exact_ * 100'000'000 + ValueOfEight(LoadEight(digits.data() + i));
      }
      for (; i < unchecked; ++i) exact_ = exact_ * 10 + static_cast<unsigned>(digits[i] - '0');
      taken_ += unchecked;
      for (; i < digits.size(); ++i) {
        const unsigned d = static_cast<unsigned>(digits[i] - '0');
        if (exact_ > kMaxExact / 10 || (exact_ == kMaxExact / 10 && d > kMaxExact % 10)) break;
        exact_ = exact_ * 10 + d;
      }
      if (i == digits.size()) return true;
      inModel_ = true;
      value_ = FromUInt64(exact_);
    }
    const Extended ten = FromUInt64(10);
    for (; i < digits.size(); ++i) {
      value_ = Add(Multiply(value_, ten), FromUInt64(static_cast<unsigned>(digits[i] - '0')));
      // Nothing brings an infinity back: stop at once rather than walk the remaining digits.
      if (!IsFinite(value_)) return false;
    }
    return true;
  }

  Extended Value() const { return inModel_ ? value_ : FromUInt64(exact_); }

 private:
  static constexpr std::uint64_t kMaxExact = std::numeric_limits<std::uint64_t>::max();
  static constexpr std::size_t kUncheckedDigits = 19;
  std::uint64_t exact_ = 0;
  std::size_t taken_ = 0;
  bool inModel_ = false;
  Extended value_;
};

}  // namespace

Extended TextToNumber(std::string_view text, char separator) {
  const std::optional<NumberSyntax> syntax = ReadNumberSyntax(text, separator);
  if (!syntax) throw EConvertError::ForText(text);
  // 1. Accumulate every digit, integer and fraction alike.
  DigitAccumulator accumulator;
  if (!accumulator.Take(syntax->integerDigits) || !accumulator.Take(syntax->fractionDigits))
    throw EConvertError::ForText(text);
  // 2. Scale by 10^k, k = x - f; f may run into the millions, so k is 64-bit.
  const std::int64_t k =
      syntax->exponent - static_cast<std::int64_t>(syntax->fractionDigits.size());
  Extended a = accumulator.Value();
  if (!IsZero(a)) a = ScaleByPowerOfTen(a, k);
  // 4. An overflow anywhere is refused like a text of the wrong form.
  if (!IsFinite(a)) throw EConvertError::ForText(text);
  // 3. The sign, negative zero included.
  return syntax->negative ? Negate(a) : a;
}

Extended TextToNumber(std::string_view text) {
  return TextToNumber(text, DecimalSeparator());
}

}  // namespace dentaku
