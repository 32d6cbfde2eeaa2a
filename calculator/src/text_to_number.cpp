#include "calculator/text_to_number.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include "calculator/decimal_separator.h"
#include "calculator/failures.h"
#include "calculator/powers_of_ten.h"
#include "digit_runs.h"
#include "normal_extended.h"
#include "number_syntax.h"
#include "short_number.h"

namespace dentaku {

namespace {

// a := a × 10 + d for each digit, both operations rounded. While the exact result stays
// an integer below 2^64 neither operation rounds, so plain integers give the same value.
class DigitAccumulator {
 public:
  // Takes digit runs of the text whose words these are.
  explicit DigitAccumulator(const TextWords& words) : words_(words) {}

  // False once the value has overflowed the extended range; it then stays infinite.
  bool Take(std::string_view digits) {
    // Words from the whole text: the bytes after a run do not count.
    const auto at = static_cast<std::size_t>(digits.data() - words_.Text().data());
    std::size_t i = 0;
    if (!inModel_) {
      // Nineteen digits, leading zeros included, never reach 2^64: no check needed.
      const std::size_t unchecked =
          std::min(digits.size(), kExactDigits - std::min(kExactDigits, taken_));
      for (; unchecked - i >= 8; i += 8)
        exact_ = exact_ * 100'000'000 + ValueOfLeadingDigits(words_.At(at + i), 8);
      if (const std::size_t rest = unchecked - i; rest != 0) {
        exact_ = exact_ * kUInt64PowersOfTen[rest] + ValueOfLeadingDigits(words_.At(at + i), rest);
        i = unchecked;
      }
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

  // The digits' value when it stayed an integer below 2^64.
  std::optional<std::uint64_t> Exact() const {
    if (inModel_) return std::nullopt;
    return exact_;
  }
  // The digits' value once it has left the integers below 2^64.
  Extended Value() const { return value_; }

 private:
  static constexpr std::uint64_t kMaxExact = std::numeric_limits<std::uint64_t>::max();
  const TextWords& words_;
  std::uint64_t exact_ = 0;
  std::size_t taken_ = 0;
  bool inModel_ = false;
  Extended value_;
};

// w × 10^k, each step rounded as ScaleByPowerOfTen rounds it.
Extended ScaleExact(std::uint64_t w, std::int64_t k) {
  if (w == 0) return Extended{};
  // A start in [1, 2^64) stays in the normal range all the way for these k.
  if (k > -kNormalScaleLimit && k < kNormalScaleLimit)
    return ToExtended(ScaleNormal(NormalFromUInt64(w), static_cast<int>(k)), false);
  return ScaleByPowerOfTen(FromUInt64(w), k);
}

// Every text by the general steps: blanks, any number of digits, any exponent. It reads
// the words afresh, so that the fast path's caller jumps here and keeps no frame for them.
[[gnu::noinline]] Extended ReadAnyNumber(std::string_view text, char separator) {
  const TextWords words(text);
  // 1. The parts of the number by its form alone.
  const std::optional<NumberSyntax> syntax = ReadNumberSyntax(words, separator);
  if (!syntax) throw EConvertError::ForText(text);
  // 2. Accumulate every digit, integer and fraction alike, and 3. scale by 10^k, k = x - f;
  //    f may run into the millions, so k is 64-bit.
  const std::size_t f = syntax->fractionDigits.size();
  const std::int64_t k = syntax->exponent - static_cast<std::int64_t>(f);
  std::optional<std::uint64_t> exact;
  Extended a;
  if (syntax->integerDigits.size() + f <= kExactDigits) {
    // Both runs' values join into the digits' exact integer.
    exact = syntax->integerValue * kUInt64PowersOfTen[f] + syntax->fractionValue;
  } else {
    DigitAccumulator accumulator(words);
    if (!accumulator.Take(syntax->integerDigits) || !accumulator.Take(syntax->fractionDigits))
      throw EConvertError::ForText(text);
    exact = accumulator.Exact();
    if (!exact) a = ScaleByPowerOfTen(accumulator.Value(), k);
  }
  if (exact) a = ScaleExact(*exact, k);
  // 4. An overflow anywhere is refused like a text of the wrong form.
  if (!IsFinite(a)) throw EConvertError::ForText(text);
  // 5. The sign, negative zero included.
  return {static_cast<std::uint16_t>(a.signExponent | (syntax->negative ? 0x8000 : 0)),
          a.significand};
}

}  // namespace

Extended TextToNumber(std::string_view text, char separator) {
  const TextWords words(text);
  // The display's own shape first: at most 19 digits and |k| below 1019 take the exact
  // integer's way through the general steps, and stay in the normal range throughout.
  if (const std::optional<ShortNumber> number = ReadShortNumber(words, separator)) {
    if (number->digits == 0) return {static_cast<std::uint16_t>(number->negative ? 0x8000 : 0), 0};
    return ToExtended(ScaleNormal(NormalFromUInt64(number->digits), number->power),
                      number->negative);
  }
  return ReadAnyNumber(text, separator);
}

Extended TextToNumber(std::string_view text) {
  return TextToNumber(text, DecimalSeparator());
}

}  // namespace dentaku
