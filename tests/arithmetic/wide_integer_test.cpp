// The portable 128-bit helpers against the compiler's own wide arithmetic, so that a
// platform without it gets the same results.
#include "wide_integer.h"

#include <gtest/gtest.h>

#include <random>

namespace dentaku::detail {
namespace {

// Each operand is a random 64-bit value shifted right by a random 0 to 63 bits, so its length is
// spread over every bit count and not bunched near 2^64; both forms must give the same high and
// low halves.
TEST(WideInteger, PortableFormsAgreeWithTheNativeOnes) {
  std::mt19937_64 rng(11);
  for (int i = 0; i < 1'000'000; ++i) {
    const std::uint64_t a = rng() >> (rng() % 64), b = rng() >> (rng() % 64);
    const U128 native = Multiply64(a, b), portable = MultiplyPortable(a, b);
    ASSERT_EQ(native.hi, portable.hi);
    ASSERT_EQ(native.lo, portable.lo);

    // Setting the low bit makes the divisor odd and never zero. Taking hi modulo d keeps hi below
    // d, which keeps the 128-bit quotient under 2^64.
    const std::uint64_t d = (rng() >> (rng() % 64)) | 1;
    const std::uint64_t hi = rng() % d, lo = rng();
    const QuotientRemainder n = Divide128(hi, lo, d), p = DividePortable(hi, lo, d);
    ASSERT_EQ(n.quotient, p.quotient) << hi << ":" << lo << " / " << d;
    ASSERT_EQ(n.remainder, p.remainder) << hi << ":" << lo << " / " << d;
  }
}

TEST(WideInteger, DivisionEdges) {
  constexpr std::uint64_t kMax = ~std::uint64_t{0};
  // Traced: (2^64-1)^2 = 2^128 - 2^65 + 1, which leaves 2^64 - 2 over, so the quotient is 2^64 - 1
  // and the remainder is kMax - 1. This is the largest quotient that hi < d allows.
  const QuotientRemainder q =
      DividePortable(kMax - 1, kMax, kMax);  // (2^128 - 2^64 - 1) / (2^64 - 1)
  EXPECT_EQ(q.quotient, kMax);
  EXPECT_EQ(q.remainder, kMax - 1);
  EXPECT_EQ(DividePortable(0, 7, 1).quotient, 7u);
  // 2^64 / 2 = 2^63.
  EXPECT_EQ(DividePortable(1, 0, 2).quotient, std::uint64_t{1} << 63);
  // Being a static_assert, this needs MultiplyPortable to be constexpr. (2^64-1)^2 = 2^128 - 2^65
  // + 1 gives hi = 2^64 - 2 and lo = 1.
  static_assert(MultiplyPortable(kMax, kMax).hi == kMax - 1 &&
                MultiplyPortable(kMax, kMax).lo == 1);
}

}  // namespace
}  // namespace dentaku::detail
