#pragma once
// Extended arithmetic on the shapes the conversions meet: finite, non-zero operands whose
// every result stays in the normal range, so nothing tests for specials, underflow or
// overflow. The caller proves the range; each operation rounds exactly as its general
// form in extended.h does there, and the tests hold them to it.

#include <bit>
#include <cstdint>

#include "calculator/extended.h"
#include "power_of_ten_steps.h"
#include "wide_integer.h"

namespace dentaku {

// The magnitude sig × 2^(exponent - 63), the top bit of sig set.
struct NormalExtended {
  int exponent = 0;
  std::uint64_t sig = 0;
};

// Exact; n is not 0.
constexpr NormalExtended NormalFromUInt64(std::uint64_t n) {
  const int shift = std::countl_zero(n);
  return {63 - shift, n << shift};
}

// The magnitude of a finite, non-zero, normal value.
constexpr NormalExtended NormalMagnitude(Extended a) {
  return {BiasedExponent(a) - kExtendedBias, a.significand};
}

constexpr Extended ToExtended(NormalExtended a, bool negative) {
  return {static_cast<std::uint16_t>((negative ? 0x8000 : 0) | (a.exponent + kExtendedBias)),
          a.sig};
}

namespace detail {

// sig, or sig + 1 when `up` is 1; a carry out of the top bit, from all ones only, moves
// the exponent. The callers decide `up` without a branch: a rounding's direction is as
// good as random.
constexpr NormalExtended AddUnit(int exponent, std::uint64_t sig, std::uint64_t up) {
  const std::uint64_t rounded = sig + up;
  if (rounded == 0) [[unlikely]]
    return {exponent + 1, std::uint64_t{1} << 63};
  return {exponent, rounded};
}

}  // namespace detail

inline NormalExtended MultiplyNormal(NormalExtended a, NormalExtended b) {
  // 1. The product lies in [2^126, 2^128): one normalising shift when below 2^127.
  const detail::U128 p = detail::Multiply64(a.sig, b.sig);
  const std::uint64_t shift = 1 - (p.hi >> 63);
  const std::uint64_t sig = (p.hi << shift) | ((p.lo >> 63) & shift);
  const std::uint64_t rest = p.lo << shift;
  // 2. Up when the rest passes one half, or meets it and sig is odd.
  constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
  return detail::AddUnit(a.exponent + b.exponent + 1 - static_cast<int>(shift), sig,
                         rest > kHalf - (sig & 1) ? 1 : 0);
}

inline NormalExtended DivideNormal(NormalExtended a, NormalExtended b) {
  // 1. Place the dividend so that the quotient has exactly 64 bits.
  const std::uint64_t atLeast = a.sig >= b.sig ? 1 : 0;
  const std::uint64_t hi = a.sig >> atLeast;
  const std::uint64_t lo = (a.sig << 63) & (0 - atLeast);
  const int exponent = a.exponent - b.exponent - 1 + static_cast<int>(atLeast);
  // 2. The rest is remainder / divisor, and only whether it passes one half matters: it
  //    never meets it. A tie would make twice the dividend, a × 2^64 or a × 2^65, equal
  //    the divisor times an odd number, which holds fewer factors of two than 2^64.
  const detail::QuotientRemainder q = detail::Divide128(hi, lo, b.sig);
  const std::uint64_t other = b.sig - q.remainder;
  return detail::AddUnit(exponent, q.quotient, q.remainder > other ? 1 : 0);
}

// x rounded to an integer, ties to even, for 1 <= x < 2^64.
constexpr std::uint64_t RoundNormalToUInt64(NormalExtended x) {
  constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
  const int fractionBits = 63 - x.exponent;
  if (fractionBits == 0) return x.sig;
  const std::uint64_t integer = x.sig >> fractionBits;
  const std::uint64_t fraction = x.sig << (64 - fractionBits);  // left-aligned
  return integer + (fraction > kHalf - (integer & 1) ? 1 : 0);
}

// t ÷ 10 rounded to extended precision and then to an integer, for any t below 2^64: the
// quotient keeps three or more fraction bits, so its rounding moves it by at most 1/16,
// while t mod 10 puts its fraction 1/10 or more from one half unless it is one half.
constexpr std::uint64_t DivideByTenToEven(std::uint64_t t) {
  const std::uint64_t q = t / 10, r = t % 10;
  return q + (r > 5 - (q & 1) ? 1 : 0);
}

// Scaling a start in [1, 2^64) by 10^k for |k| below this stays normal at every step: the
// three table powers such a k uses multiply to less than 2^15306, and 2^64 × 2^15306 and
// 2^-15306 both lie well inside the normal range, 2^-16382 to 2^16384.
inline constexpr int kNormalScaleLimit = 4608;

// ScaleByPowerOfTen on a magnitude, for |k| < kNormalScaleLimit and a start that keeps
// every step normal (any a in [1, 2^64) does). Always inline: each conversion's fast path
// calls it once, and a call there costs more than its one or two steps.
[[gnu::always_inline]] inline NormalExtended ScaleNormal(NormalExtended a, int k) {
  if (k == 0) return a;
  const auto multiply = [](NormalExtended x, Extended p) {
    return MultiplyNormal(x, NormalMagnitude(p));
  };
  const auto divide = [](NormalExtended x, Extended p) {
    return DivideNormal(x, NormalMagnitude(p));
  };
  if (k > 0) return WalkPowersOfTen(a, static_cast<std::uint64_t>(k), multiply);
  return WalkPowersOfTen(a, static_cast<std::uint64_t>(-k), divide);
}

}  // namespace dentaku
