#pragma once
// An exact software model of the 80-bit double-extended format; it does the
// arithmetic the number conversions and their test reference need and nothing more (no
// other modes, no traps).
//
// Every operation rounds to a 64-bit significand, to nearest with ties to even,
// with gradual underflow, exactly as an x87 unit set to 64-bit precision does with
// underflow masked. An overflowing result becomes an infinity of the right sign.
// Results never depend on the host's long double or floating-point settings.

#include <bit>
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
// To the nearest integer, ties to even. The display's own fast steps round without it;
// the reference they are tested against rounds with it.
Extended RoundToInteger(Extended a);

namespace detail {
// Every case of NarrowToSingle; the inline part takes only the common one first.
std::optional<float> NarrowToSingleGeneral(Extended a);
}  // namespace detail

// Rounds to single precision, ties to even, subnormals and signed zeros kept.
// Empty when the rounded magnitude would exceed the largest finite single
// (exact magnitude 2^128 - 2^103 or more), or when a is not finite.
// Inline for the common case, as every entry and every result passes here: a single in
// the normal range, forty bits to drop; a carry out of the 24 kept bits runs on into the
// exponent field by itself, up to the infinity. Both ways meet in the bits of a single, the
// infinity's standing for an empty result, so that the caller gets the optional from
// registers rather than from two half-size stores read back as one.
inline std::optional<float> NarrowToSingle(Extended a) {
  constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
  constexpr std::uint32_t kInfinity = 0x7F800000;
  const int exponent = BiasedExponent(a) - kExtendedBias;
  std::uint32_t magnitude;
  if (exponent >= -126 && exponent <= 127 && (a.significand & kIntegerBit) != 0) {
    const std::uint64_t units = a.significand >> 40, rest = a.significand << 24;
    const std::uint64_t up = rest > kIntegerBit - (units & 1) ? 1 : 0;
    magnitude =
        static_cast<std::uint32_t>((static_cast<std::uint64_t>(exponent + 126) << 23) + units + up);
  } else {
    const std::optional<float> general = detail::NarrowToSingleGeneral(a);
    magnitude = general ? std::bit_cast<std::uint32_t>(*general) & ~0x80000000u : kInfinity;
  }
  if (magnitude >= kInfinity) return std::nullopt;
  return std::bit_cast<float>(magnitude | (IsNegative(a) ? 0x80000000u : 0));
}

// The value of a non-negative integral a below 2^64 (the display's reference reads its
// digits so).
std::uint64_t ToUInt64(Extended a);

}  // namespace dentaku
