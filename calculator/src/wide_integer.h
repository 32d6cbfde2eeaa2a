#pragma once
// 128-bit unsigned helpers for the extended model: a product of two 64-bit words and a
// 128-by-64-bit division, with the compiler's wide type where it has one and portable
// code elsewhere (the portable forms are compiled everywhere so the tests can check them).

#include <bit>
#include <cstdint>

namespace dentaku::detail {

#ifdef __SIZEOF_INT128__
__extension__ typedef unsigned __int128 NativeU128;
#endif

struct U128 {
  std::uint64_t hi = 0;
  std::uint64_t lo = 0;
};

struct QuotientRemainder {
  std::uint64_t quotient = 0;
  std::uint64_t remainder = 0;
};

constexpr U128 MultiplyPortable(std::uint64_t a, std::uint64_t b) {
  const std::uint64_t aLo = a & 0xFFFFFFFFu, aHi = a >> 32;
  const std::uint64_t bLo = b & 0xFFFFFFFFu, bHi = b >> 32;
  const std::uint64_t ll = aLo * bLo, lh = aLo * bHi, hl = aHi * bLo, hh = aHi * bHi;
  const std::uint64_t middle = (ll >> 32) + (lh & 0xFFFFFFFFu) + (hl & 0xFFFFFFFFu);
  return {hh + (lh >> 32) + (hl >> 32) + (middle >> 32), (middle << 32) | (ll & 0xFFFFFFFFu)};
}

// (hi:lo) / d for hi < d, by two steps of schoolbook division on 32-bit digits.
constexpr QuotientRemainder DividePortable(std::uint64_t hi, std::uint64_t lo, std::uint64_t d) {
  constexpr std::uint64_t kBase = std::uint64_t{1} << 32;
  // 1. Normalise so that the divisor's top bit is set; the quotient does not change.
  const int s = std::countl_zero(d);
  d <<= s;
  if (s != 0) {
    hi = (hi << s) | (lo >> (64 - s));
    lo <<= s;
  }
  const std::uint64_t dHi = d >> 32, dLo = d & 0xFFFFFFFFu;
  // 2. Each step divides a three-digit remainder by the two-digit divisor, estimating
  //    the digit from the top digits and correcting it at most twice.
  const auto step = [&](std::uint64_t rem, std::uint64_t digit) {
    std::uint64_t q = rem / dHi;
    std::uint64_t r = rem - q * dHi;
    while (q >= kBase || q * dLo > ((r << 32) | digit)) {
      --q;
      r += dHi;
      if (r >= kBase) break;
    }
    return QuotientRemainder{q, ((rem << 32) | digit) - q * d};
  };
  const QuotientRemainder first = step(hi, lo >> 32);
  const QuotientRemainder second = step(first.remainder, lo & 0xFFFFFFFFu);
  return {(first.quotient << 32) | second.quotient, second.remainder >> s};
}

inline U128 Multiply64(std::uint64_t a, std::uint64_t b) {
#ifdef __SIZEOF_INT128__
  const NativeU128 p = static_cast<NativeU128>(a) * b;
  return {static_cast<std::uint64_t>(p >> 64), static_cast<std::uint64_t>(p)};
#else
  return MultiplyPortable(a, b);
#endif
}

inline QuotientRemainder Divide128(std::uint64_t hi, std::uint64_t lo, std::uint64_t d) {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
  // One divq: the caller guarantees hi < d, so the quotient fits.
  std::uint64_t q, r;
  __asm__("divq %4" : "=a"(q), "=d"(r) : "a"(lo), "d"(hi), "rm"(d));
  return {q, r};
#elif defined(__SIZEOF_INT128__) && !defined(_MSC_VER)
  // clang-cl has the wide type but would call a division helper that MSVC does not ship.
  const NativeU128 n = (static_cast<NativeU128>(hi) << 64) | lo;
  return {static_cast<std::uint64_t>(n / d), static_cast<std::uint64_t>(n % d)};
#else
  return DividePortable(hi, lo, d);
#endif
}

}  // namespace dentaku::detail
