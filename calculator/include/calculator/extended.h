#pragma once
// An exact software model of the 80-bit double-extended format; it does the
// arithmetic the number conversions need and nothing more (no other modes, no traps).
//
// Every operation rounds to a 64-bit significand, to nearest with ties to even,
// with gradual underflow, exactly as an x87 unit set to 64-bit precision does with
// underflow masked. An overflowing result becomes an infinity of the right sign.
// Results never depend on the host's long double or floating-point settings.

#include <cstdint>
#include <optional>

namespace dentaku {

struct Extended {
  // Bit 15: sign; bits 0..14: biased exponent (bias 16383).
  std::uint16_t signExponent = 0;
  // Explicit integer bit at bit 63.
  std::uint64_t significand = 0;

  friend constexpr bool operator==(const Extended&, const Extended&) = default;
};

inline constexpr int kExtendedBias = 16383;
inline constexpr std::uint16_t kExtendedMaxExponent = 0x7FFF;

constexpr bool IsNegative(Extended a) {
  return (a.signExponent & 0x8000) != 0;
}
constexpr int BiasedExponent(Extended a) {
  return a.signExponent & 0x7FFF;
}
constexpr bool IsZero(Extended a) {
  return BiasedExponent(a) == 0 && a.significand == 0;
}
constexpr bool IsFinite(Extended a) {
  return BiasedExponent(a) != kExtendedMaxExponent;
}
constexpr bool IsInfinite(Extended a) {
  return BiasedExponent(a) == kExtendedMaxExponent && a.significand == (std::uint64_t{1} << 63);
}
constexpr bool IsNaN(Extended a) {
  return !IsFinite(a) && !IsInfinite(a);
}
constexpr Extended Negate(Extended a) {
  return {static_cast<std::uint16_t>(a.signExponent ^ 0x8000), a.significand};
}

// Exact.
Extended FromUInt64(std::uint64_t n);
// Exact: every single, subnormals included, is an extended value.
Extended WidenSingle(float v);

Extended Add(Extended a, Extended b);
Extended Subtract(Extended a, Extended b);
Extended Multiply(Extended a, Extended b);
Extended Divide(Extended a, Extended b);
// To the nearest integer, ties to even.
Extended RoundToInteger(Extended a);

// Rounds to single precision, ties to even, subnormals and signed zeros kept.
// Empty when the rounded magnitude would exceed the largest finite single
// (exact magnitude 2^128 - 2^103 or more), or when a is not finite.
std::optional<float> NarrowToSingle(Extended a);

// The value of a non-negative integral a below 2^64.
std::uint64_t ToUInt64(Extended a);

}  // namespace dentaku
