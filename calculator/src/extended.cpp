#include "calculator/extended.h"

#include <bit>
#include <cstring>

#include "wide_integer.h"

namespace dentaku {
namespace {

using detail::U128;

constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
constexpr std::uint16_t kSignBit = 0x8000;
// What an x87 unit returns for an invalid operation: the negative quiet "indefinite".
constexpr Extended kIndefinite{0xFFFF, 0xC000000000000000};

// A finite non-zero value as sig × 2^(exponent - 63), with the top bit of sig set.
struct Unpacked {
  bool negative;
  int exponent;
  std::uint64_t sig;
};

Unpacked Unpack(Extended a) {
  const int biased = BiasedExponent(a);
  if (biased != 0) return {IsNegative(a), biased - kExtendedBias, a.significand};
  const int shift = std::countl_zero(a.significand);
  return {IsNegative(a), 1 - kExtendedBias - shift, a.significand << shift};
}

constexpr Extended SignedZero(bool negative) {
  return {negative ? kSignBit : std::uint16_t{0}, 0};
}
constexpr Extended Infinity(bool negative) {
  return {static_cast<std::uint16_t>((negative ? kSignBit : 0) | kExtendedMaxExponent),
          kIntegerBit};
}

// Rounds sig:rest (the exact value (sig + rest / 2^64) × 2^(exponent - 63), top bit of sig
// set, anything below rest already folded into its lowest bit) to 64 bits, ties to even:
// gradual underflow below the normal range, an infinity above it.
Extended RoundAndPack(bool negative, int exponent, std::uint64_t sig, std::uint64_t rest) {
  int biased = exponent + kExtendedBias;
  if (biased <= 0) {
    // 1. Denormalise first, so that the value is rounded once, at the subnormal grid.
    const int shift = 1 - biased;
    if (shift >= 128) {
      rest = (sig | rest) != 0 ? 1 : 0;
      sig = 0;
    } else if (shift >= 64) {
      const std::uint64_t lost = (shift == 64 ? 0 : sig << (128 - shift)) | rest;
      rest = (shift == 64 ? sig : sig >> (shift - 64)) | (lost != 0 ? 1 : 0);
      sig = 0;
    } else {
      const std::uint64_t lost = rest << (64 - shift);
      rest = (sig << (64 - shift)) | (rest >> shift) | (lost != 0 ? 1 : 0);
      sig >>= shift;
    }
    biased = 0;
  }
  // 2. Round to nearest, ties to even.
  if (rest > kIntegerBit || (rest == kIntegerBit && (sig & 1) != 0)) {
    ++sig;
    if (sig == 0) {  // carried out of the top bit
      sig = kIntegerBit;
      ++biased;
    }
  }
  // 3. A subnormal that rounded up to the integer bit is the smallest normal.
  if (biased == 0 && (sig & kIntegerBit) != 0) biased = 1;
  if (biased >= kExtendedMaxExponent) return Infinity(negative);
  return {static_cast<std::uint16_t>((negative ? kSignBit : 0) | biased), sig};
}

Extended Pack(const Unpacked& u) {
  return RoundAndPack(u.negative, u.exponent, u.sig, 0);
}

// The NaN an operation on a NaN returns: the operand made quiet.
Extended PropagateNaN(Extended a, Extended b) {
  const Extended nan = IsNaN(a) ? a : b;
  return {nan.signExponent, nan.significand | (std::uint64_t{1} << 62)};
}

}  // namespace

Extended FromUInt64(std::uint64_t n) {
  if (n == 0) return {};
  const int shift = std::countl_zero(n);
  return Pack({false, 63 - shift, n << shift});
}

Extended WidenSingle(float v) {
  const auto bits = std::bit_cast<std::uint32_t>(v);
  const bool negative = (bits >> 31) != 0;
  const std::uint32_t field = (bits >> 23) & 0xFF;
  const std::uint64_t fraction = bits & 0x7FFFFF;
  if (field == 0xFF) {
    if (fraction == 0) return Infinity(negative);
    return {static_cast<std::uint16_t>((negative ? kSignBit : 0) | kExtendedMaxExponent),
            kIntegerBit | (fraction << 40)};
  }
  if (field == 0) {
    if (fraction == 0) return SignedZero(negative);
    const int shift = std::countl_zero(fraction);
    return Pack({negative, -149 + 63 - shift, fraction << shift});
  }
  return Pack(
      {negative, static_cast<int>(field) - 127, ((std::uint64_t{1} << 23) | fraction) << 40});
}

Extended Add(Extended a, Extended b) {
  // 1. Specials: NaNs, infinities, zeros.
  if (IsNaN(a) || IsNaN(b)) return PropagateNaN(a, b);
  if (!IsFinite(a) || !IsFinite(b)) {
    if (!IsFinite(a) && !IsFinite(b) && IsNegative(a) != IsNegative(b)) return kIndefinite;
    return IsFinite(a) ? b : a;
  }
  if (IsZero(a) && IsZero(b)) return SignedZero(IsNegative(a) && IsNegative(b));
  if (IsZero(a)) return b;
  if (IsZero(b)) return a;

  // 2. Order by magnitude and align the smaller operand in 128 bits, its lost bits
  //    folded into the lowest bit (which stays below the rounding position).
  Unpacked x = Unpack(a), y = Unpack(b);
  if (y.exponent > x.exponent || (y.exponent == x.exponent && y.sig > x.sig)) std::swap(x, y);
  const int distance = x.exponent - y.exponent;
  U128 small;
  if (distance == 0) {
    small = {y.sig, 0};
  } else if (distance < 64) {
    small = {y.sig >> distance, y.sig << (64 - distance)};
  } else if (distance < 128) {
    const std::uint64_t lost = distance == 64 ? 0 : y.sig << (128 - distance);
    small = {0, (distance == 64 ? y.sig : y.sig >> (distance - 64)) | (lost != 0 ? 1 : 0)};
  } else {
    small = {0, 1};
  }

  // 3. Add or subtract the magnitudes.
  int exponent = x.exponent;
  std::uint64_t hi, lo;
  if (x.negative == y.negative) {
    lo = small.lo;
    hi = x.sig + small.hi;
    if (hi < x.sig) {  // carry out: one place to the right, keeping the lost bit
      lo = (lo >> 1) | (lo & 1) | (hi << 63);
      hi = (hi >> 1) | kIntegerBit;
      ++exponent;
    }
  } else {
    lo = 0 - small.lo;
    hi = x.sig - small.hi - (small.lo != 0 ? 1 : 0);
    if (hi == 0 && lo == 0) return {};  // exact cancellation is +0 when rounding to nearest
    // 4. Normalise; a shift of more than one place only happens when nothing was lost.
    const int shift = hi != 0 ? std::countl_zero(hi) : 64 + std::countl_zero(lo);
    if (shift >= 64) {
      hi = lo << (shift - 64);
      lo = 0;
    } else if (shift > 0) {
      hi = (hi << shift) | (lo >> (64 - shift));
      lo <<= shift;
    }
    exponent -= shift;
  }
  return RoundAndPack(x.negative, exponent, hi, lo);
}

Extended Subtract(Extended a, Extended b) {
  return Add(a, Negate(b));
}

Extended Multiply(Extended a, Extended b) {
  const bool negative = IsNegative(a) != IsNegative(b);
  if (IsNaN(a) || IsNaN(b)) return PropagateNaN(a, b);
  if (!IsFinite(a) || !IsFinite(b)) {
    if (IsZero(a) || IsZero(b)) return kIndefinite;
    return Infinity(negative);
  }
  if (IsZero(a) || IsZero(b)) return SignedZero(negative);

  const Unpacked x = Unpack(a), y = Unpack(b);
  const U128 p = detail::Multiply64(x.sig, y.sig);  // in [2^126, 2^128)
  if ((p.hi & kIntegerBit) != 0)
    return RoundAndPack(negative, x.exponent + y.exponent + 1, p.hi, p.lo);
  return RoundAndPack(negative, x.exponent + y.exponent, (p.hi << 1) | (p.lo >> 63), p.lo << 1);
}

Extended Divide(Extended a, Extended b) {
  const bool negative = IsNegative(a) != IsNegative(b);
  if (IsNaN(a) || IsNaN(b)) return PropagateNaN(a, b);
  if (!IsFinite(a)) return IsFinite(b) ? Infinity(negative) : kIndefinite;
  if (!IsFinite(b)) return SignedZero(negative);
  if (IsZero(b)) return IsZero(a) ? kIndefinite : Infinity(negative);
  if (IsZero(a)) return SignedZero(negative);

  const Unpacked x = Unpack(a), y = Unpack(b);
  // 1. Place the dividend so that the quotient has exactly 64 bits.
  int exponent = x.exponent - y.exponent;
  std::uint64_t hi = x.sig, lo = 0;
  if (x.sig >= y.sig) {
    lo = hi << 63;
    hi >>= 1;
  } else {
    --exponent;
  }
  // 2. Sixty-four quotient bits, then sixty-four more for rounding, the remainder's
  //    being non-zero folded into the last.
  const detail::QuotientRemainder q = detail::Divide128(hi, lo, y.sig);
  const detail::QuotientRemainder r = detail::Divide128(q.remainder, 0, y.sig);
  return RoundAndPack(negative, exponent, q.quotient, r.quotient | (r.remainder != 0 ? 1 : 0));
}

Extended RoundToInteger(Extended a) {
  if (!IsFinite(a) || IsZero(a)) return a;
  const Unpacked u = Unpack(a);
  if (u.exponent >= 63) return a;  // no fraction bits
  if (u.exponent < -1) return SignedZero(u.negative);
  // 1. Split into the integer part and the fraction bits below it.
  const int fractionBits = 63 - u.exponent;  // 1..64
  std::uint64_t integer = fractionBits == 64 ? 0 : u.sig >> fractionBits;
  const std::uint64_t fraction = fractionBits == 64 ? u.sig : u.sig << (64 - fractionBits);
  // 2. Round the fraction (now left-aligned) to nearest, ties to even.
  if (fraction > kIntegerBit || (fraction == kIntegerBit && (integer & 1) != 0)) ++integer;
  if (integer == 0) return SignedZero(u.negative);
  const Extended magnitude = FromUInt64(integer);
  return u.negative ? Negate(magnitude) : magnitude;
}

std::optional<float> detail::NarrowToSingleGeneral(Extended a) {
  if (!IsFinite(a)) return std::nullopt;
  if (IsZero(a)) return IsNegative(a) ? -0.0f : 0.0f;
  const Unpacked u = Unpack(a);
  // 1. The weight of the result's last bit: 24 significant bits, but never below 2^-149.
  const int lastBit = u.exponent - 23 > -149 ? u.exponent - 23 : -149;
  const int dropped = lastBit - (u.exponent - 63);     // 40 or more
  if (dropped > 64) return u.negative ? -0.0f : 0.0f;  // below half the smallest subnormal
  // 2. Round the dropped bits (left-aligned in `rest`) to nearest, ties to even.
  std::uint64_t units = dropped == 64 ? 0 : u.sig >> dropped;
  const std::uint64_t rest = dropped == 64 ? u.sig : u.sig << (64 - dropped);
  if (rest > kIntegerBit || (rest == kIntegerBit && (units & 1) != 0)) ++units;
  // 3. Encode; a carry into bit 24 moves the exponent up by one.
  std::uint32_t bits;
  if (units < (std::uint64_t{1} << 23)) {
    bits = static_cast<std::uint32_t>(units);  // subnormal or zero: lastBit is -149
  } else {
    int field = lastBit + 23 + 127;
    if (units == (std::uint64_t{1} << 24)) {
      units >>= 1;
      ++field;
    }
    if (field >= 0xFF) return std::nullopt;
    bits = (static_cast<std::uint32_t>(field) << 23) | static_cast<std::uint32_t>(units & 0x7FFFFF);
  }
  if (u.negative) bits |= 0x80000000u;
  return std::bit_cast<float>(bits);
}

std::uint64_t ToUInt64(Extended a) {
  if (IsZero(a) || !IsFinite(a) || IsNegative(a)) return 0;
  const Unpacked u = Unpack(a);
  if (u.exponent < 0 || u.exponent > 63) return 0;
  return u.sig >> (63 - u.exponent);
}

}  // namespace dentaku
