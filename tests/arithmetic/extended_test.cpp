// The extended model on hand-picked bit patterns, grouped by edge family; these hold on
// every platform, whatever its long double.
#include "calculator/extended.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "printers.h"

namespace dentaku {
namespace {

// Builds a value from its raw sign-and-exponent word and 64-bit significand. The constants below
// show the scale: 0x3FFF with only the top bit set is 1, and 0x4000 is 2.
constexpr Extended X(std::uint16_t se, std::uint64_t m) {
  return {se, m};
}
// The explicit integer bit. Every normal constant below has it set; zeros and subnormals do not.
constexpr std::uint64_t kTop = std::uint64_t{1} << 63;

constexpr Extended kOne = X(0x3FFF, kTop);
constexpr Extended kTwo = X(0x4000, kTop);
constexpr Extended kHalf = X(0x3FFE, kTop);
// Largest finite value: (2 - 2^-63) × 2^16383. Its significand is all ones, so it is odd, and an
// upward tie at this point overflows.
constexpr Extended kMax = X(0x7FFE, ~std::uint64_t{0});
constexpr Extended kMinNormal = X(0x0001, kTop);
// Exponent field 0 uses the same scale as field 1 but has no integer bit, so 1 here is 2^-16382 ×
// 2^-63 = 2^-16445. subnormal_carries_into_normal depends on this shared scale.
constexpr Extended kMinSubnormal = X(0x0000, 1);
constexpr Extended kInf = X(0x7FFF, kTop);
// The negative quiet NaN that the invalid cases expect: infinity minus infinity, infinity times
// zero, and zero by zero.
constexpr Extended kIndefinite = X(0xFFFF, 0xC000000000000000);
// 1 + 2^-63: the last bit of the significand set.
constexpr Extended kOnePlusUlp = X(0x3FFF, kTop | 1);

// Compares floats by bit pattern, so +0 and -0 count as different results.
std::uint32_t Bits(float f) {
  return std::bit_cast<std::uint32_t>(f);
}

struct BinaryCase {
  const char* name;
  Extended a, b, expected;
};

// GoogleTest prints a failing row through this, so the report shows the row's name and each
// operand's bits through the Extended overload.
void PrintTo(const BinaryCase& c, std::ostream* os) {
  *os << c.name << ": ";
  PrintTo(c.a, os);
  *os << ", ";
  PrintTo(c.b, os);
  *os << " -> ";
  PrintTo(c.expected, os);
}

class AddCases : public ::testing::TestWithParam<BinaryCase> {};
// Each row runs in both orders, because addition must commute bit for bit, down to the sign of a
// zero sum.
TEST_P(AddCases, RoundsOnce) {
  EXPECT_EQ(Add(GetParam().a, GetParam().b), GetParam().expected);
  EXPECT_EQ(Add(GetParam().b, GetParam().a), GetParam().expected) << "commuted";
}
// Worked scale: 0x3FBF is 2^-64, half a unit of 1. 0x7FBE is half a unit of kMax, and 0x7FBD is a
// quarter of one. 0xBFBE is -2^-65, half a unit below 1, where the units are 2^-64. So 1 - 2^-65
// lies halfway between the odd 1 - 2^-64 and the even 1, and rounds to 1.
INSTANTIATE_TEST_SUITE_P(
    Extended, AddCases,
    ::testing::Values(
        BinaryCase{"exact", kOne, kOne, kTwo},
        // 1 + 2^-64 is a tie between 1 and 1 + 2^-63: to the even one.
        BinaryCase{"tie_to_even_down", kOne, X(0x3FBF, kTop), kOne},
        // (1 + 2^-63) + 2^-64 is a tie too, now to 1 + 2^-62.
        BinaryCase{"tie_to_even_up", kOnePlusUlp, X(0x3FBF, kTop), X(0x3FFF, kTop | 2)},
        // Just above the tie: the lost bits far below still count.
        BinaryCase{"sticky_breaks_tie", kOne, X(0x3FBF, kTop | 1), kOnePlusUlp},
        BinaryCase{"far_below_is_lost", kOne, X(0x3000, kTop), kOne},
        BinaryCase{"cancellation_is_plus_zero", kOne, Negate(kOne), X(0, 0)},
        BinaryCase{"minus_zero_plus_minus_zero", X(0x8000, 0), X(0x8000, 0), X(0x8000, 0)},
        BinaryCase{"plus_zero_plus_minus_zero", X(0, 0), X(0x8000, 0), X(0, 0)},
        // 1 - 2^-65 needs the guard bits: it rounds back up to 1.
        BinaryCase{"borrow_then_round", kOne, X(0xBFBE, kTop), kOne},
        // 2 - (1 + 2^-63) = 1 - 2^-63: exact after one normalising shift.
        BinaryCase{"normalising_shift", kTwo, Negate(kOnePlusUlp),
                   X(0x3FFE, ~std::uint64_t{0} << 1)},
        BinaryCase{"overflow_to_infinity", kMax, X(0x7FBE, kTop), kInf},
        BinaryCase{"just_below_overflow", kMax, X(0x7FBD, kTop), kMax},
        BinaryCase{"subnormals_add_exactly", kMinSubnormal, kMinSubnormal, X(0, 2)},
        BinaryCase{"subnormal_carries_into_normal", X(0, kTop - 1), kMinSubnormal, kMinNormal},
        BinaryCase{"infinity_absorbs", kInf, kMax, kInf},
        BinaryCase{"opposite_infinities", kInf, Negate(kInf), kIndefinite}),
    testing::ByName());

class MultiplyCases : public ::testing::TestWithParam<BinaryCase> {};
TEST_P(MultiplyCases, RoundsOnce) {
  EXPECT_EQ(Multiply(GetParam().a, GetParam().b), GetParam().expected);
  EXPECT_EQ(Multiply(GetParam().b, GetParam().a), GetParam().expected) << "commuted";
}
// Worked numbers: 2^-16382 × 1/2 = 2^-16383, which is 2^62 subnormal units. 2^-16445 × 2^63
// (0x403E) is exactly kMinNormal. For the sticky row, the product is 2^61 + 0.5 units plus the
// 2^-126 term, which lifts it to 2^61 + 1.
INSTANTIATE_TEST_SUITE_P(
    Extended, MultiplyCases,
    ::testing::Values(
        BinaryCase{"exact", kTwo, kHalf, kOne},
        // (1 + 2^-63)^2 = 1 + 2^-62 + 2^-126: the last term is far below half a unit.
        BinaryCase{"square_of_one_plus_ulp", kOnePlusUlp, kOnePlusUlp, X(0x3FFF, kTop | 2)},
        BinaryCase{"overflow", kMax, kTwo, kInf},
        BinaryCase{"gradual_underflow", kMinNormal, kHalf, X(0, kTop >> 1)},
        // Half the smallest subnormal is a tie with zero: to zero, sign kept.
        BinaryCase{"underflow_tie_to_zero", Negate(kMinSubnormal), kHalf, X(0x8000, 0)},
        BinaryCase{"underflow_above_tie", kMinSubnormal, X(0x3FFE, kTop | 1), kMinSubnormal},
        // (1 + 2^-62 + 2^-126) × 2^-16384: a tie at the subnormal grid but for the last
        // term, which only the bits lost while denormalising still carry.
        BinaryCase{"underflow_sticky_breaks_tie", X(0x3FFD, kTop | 1), X(0x0001, kTop | 1),
                   X(0, (kTop >> 2) + 1)},
        BinaryCase{"subnormal_operand", kMinSubnormal, X(0x403E, kTop), X(0x0001, kTop)},
        BinaryCase{"signed_zero", X(0x8000, 0), kOne, X(0x8000, 0)},
        BinaryCase{"infinity_times_zero", kInf, X(0, 0), kIndefinite},
        // A NaN is no infinity: times zero it stays itself, made quiet, payload and all.
        BinaryCase{"nan_times_zero", X(0xFFFF, kTop | 0x1234), X(0, 0),
                   X(0xFFFF, 0xC000000000001234)}),
    testing::ByName());

// Division does not commute, so each row runs in one order only. X(0x4000, 0xC000000000000000) is
// 1.5 × 2 = 3. The smallest subnormal divided by 3 lies below half a unit, so it rounds to zero. A
// negative divided by +0 gives -infinity.
class DivideCases : public ::testing::TestWithParam<BinaryCase> {};
TEST_P(DivideCases, RoundsOnce) {
  EXPECT_EQ(Divide(GetParam().a, GetParam().b), GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(
    Extended, DivideCases,
    ::testing::Values(BinaryCase{"exact", kOne, kTwo, kHalf},
                      // 1/3 = 0.0101...b: the 64 bits 0xAAAA...AAAA and a remainder above the tie.
                      BinaryCase{"one_third", kOne, X(0x4000, 0xC000000000000000),
                                 X(0x3FFD, 0xAAAAAAAAAAAAAAAB)},
                      BinaryCase{"two_thirds", kTwo, X(0x4000, 0xC000000000000000),
                                 X(0x3FFE, 0xAAAAAAAAAAAAAAAB)},
                      BinaryCase{"ten_by_ten", X(0x4002, 0xA000000000000000),
                                 X(0x4002, 0xA000000000000000), kOne},
                      BinaryCase{"overflow", kMax, kHalf, kInf},
                      BinaryCase{"to_subnormal", kMinNormal, kTwo, X(0, kTop >> 1)},
                      BinaryCase{"to_zero", kMinSubnormal, X(0x4000, 0xC000000000000000), X(0, 0)},
                      BinaryCase{"by_zero", Negate(kOne), X(0, 0), Negate(kInf)},
                      BinaryCase{"zero_by_zero", X(0, 0), X(0, 0), kIndefinite}),
    testing::ByName());

struct UnaryCase {
  const char* name;
  Extended a, expected;
};
void PrintTo(const UnaryCase& c, std::ostream* os) {
  *os << c.name << ": ";
  PrintTo(c.a, os);
  *os << " -> ";
  PrintTo(c.expected, os);
}

class RoundToIntegerCases : public ::testing::TestWithParam<UnaryCase> {};
// Rounds to the nearest integer, ties to even, and keeps the sign. X(0x4000, 0xA000000000000000)
// is 1.25 × 2 = 2.5 and goes to 2. 1.5 goes up to 2. -0.5 becomes -0, not +0.
TEST_P(RoundToIntegerCases, TiesToEven) {
  EXPECT_EQ(RoundToInteger(GetParam().a), GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(
    Extended, RoundToIntegerCases,
    ::testing::Values(UnaryCase{"half_to_zero", kHalf, X(0, 0)},
                      UnaryCase{"minus_half_to_minus_zero", Negate(kHalf), X(0x8000, 0)},
                      UnaryCase{"one_and_a_half_to_two", X(0x3FFF, 0xC000000000000000), kTwo},
                      UnaryCase{"two_and_a_half_to_two", X(0x4000, 0xA000000000000000), kTwo},
                      UnaryCase{"just_above_half", X(0x3FFE, kTop | 1), kOne},
                      UnaryCase{"quarter", X(0x3FFD, kTop), X(0, 0)},
                      UnaryCase{"subnormal", kMinSubnormal, X(0, 0)},
                      // 2^63 - 0.5: the last fraction bit, a tie, to the even 2^63.
                      UnaryCase{"largest_fraction_tie", X(0x403D, ~std::uint64_t{0}),
                                X(0x403E, kTop)},
                      UnaryCase{"already_integral", kMax, kMax}, UnaryCase{"infinity", kInf, kInf}),
    testing::ByName());

struct NarrowCase {
  const char* name;
  Extended a;
  // The expected float as its bit pattern, so signed zeros and subnormals are compared exactly.
  std::uint32_t expected;
};
void PrintTo(const NarrowCase& c, std::ostream* os) {
  *os << c.name << ": ";
  PrintTo(c.a, os);
  *os << " -> " << std::hex << c.expected << std::dec;
}

class NarrowCases : public ::testing::TestWithParam<NarrowCase> {};
TEST_P(NarrowCases, TiesToEven) {
  const auto f = NarrowToSingle(GetParam().a);
  // Stops the row before the empty optional would be dereferenced.
  ASSERT_TRUE(f.has_value());
  EXPECT_EQ(Bits(*f), GetParam().expected);
}
// A single keeps significand bits 63 to 40, so bit 39 is the rounding bit and bits below it are
// sticky. 3 << 39 also sets bit 40, which makes the kept value odd, so the tie goes up. 0x3F69 is
// 2^-150, half the smallest single subnormal 2^-149. 0x3F80 with all bits set lies just under
// 2^-126 and rounds up to it.
INSTANTIATE_TEST_SUITE_P(
    Extended, NarrowCases,
    ::testing::Values(
        NarrowCase{"one", kOne, 0x3F800000},
        // 1 + 2^-24 is a tie between 1 and 1 + 2^-23: to 1.
        NarrowCase{"tie_down", X(0x3FFF, kTop | (std::uint64_t{1} << 39)), 0x3F800000},
        NarrowCase{"tie_up", X(0x3FFF, kTop | (std::uint64_t{3} << 39)), 0x3F800002},
        NarrowCase{"above_tie", X(0x3FFF, kTop | (std::uint64_t{1} << 39) | 1), 0x3F800001},
        // 2^128 - 2^104 - anything below the tie with 2^128 stays the largest single.
        NarrowCase{"largest_finite", X(0x407E, 0xFFFFFF7FFFFFFFFF), 0x7F7FFFFF},
        NarrowCase{"smallest_normal", X(0x3F81, kTop), 0x00800000},
        NarrowCase{"subnormal_tie_down", X(0x3F69, kTop), 0x00000000},  // 2^-150
        NarrowCase{"subnormal_above_tie", X(0x3F69, kTop | 1), 0x00000001},
        NarrowCase{"subnormal_tie_up", X(0x3F6A, 0xC000000000000000), 0x00000002},  // 3 × 2^-150
        NarrowCase{"subnormal_rounds_to_normal", X(0x3F80, ~std::uint64_t{0}), 0x00800000},
        NarrowCase{"far_below", kMinSubnormal, 0x00000000},
        NarrowCase{"negative_far_below", Negate(kMinNormal), 0x80000000},
        NarrowCase{"minus_zero", X(0x8000, 0), 0x80000000}),
    testing::ByName());

// With bits 63 to 39 set, the value is 2^128 - 2^103. The largest single has an odd significand,
// so this tie rounds to 2^128. NarrowToSingle returns empty for that, not infinity. Infinity and
// NaN inputs are also refused.
TEST(Extended, NarrowRefusesWhatWouldRoundBeyondTheLargestSingle) {
  // 2^128 - 2^103, the tie with 2^128, and everything above it.
  EXPECT_FALSE(NarrowToSingle(X(0x407E, 0xFFFFFF8000000000)).has_value());
  EXPECT_FALSE(NarrowToSingle(Negate(X(0x407E, 0xFFFFFF8000000000))).has_value());
  EXPECT_FALSE(NarrowToSingle(X(0x407F, kTop)).has_value());
  EXPECT_FALSE(NarrowToSingle(kMax).has_value());
  EXPECT_FALSE(NarrowToSingle(kInf).has_value());
  EXPECT_FALSE(NarrowToSingle(kIndefinite).has_value());
}

TEST(Extended, WidenIsExactAndNarrowsBack) {
  // Finite patterns only: both zeros, the smallest and largest subnormals, the smallest normal,
  // one, and the largest finite with either sign. Infinity cannot take the round trip, because
  // narrowing refuses it, so it is checked one way below.
  for (const std::uint32_t bits : {0x00000000u, 0x80000000u, 0x00000001u, 0x007FFFFFu, 0x00800000u,
                                   0x3F800000u, 0x7F7FFFFFu, 0xFF7FFFFFu, 0x80000001u}) {
    const float f = std::bit_cast<float>(bits);
    const auto back = NarrowToSingle(WidenSingle(f));
    ASSERT_TRUE(back.has_value()) << std::hex << bits;
    EXPECT_EQ(Bits(*back), bits);
  }
  EXPECT_EQ(WidenSingle(1.0f), kOne);
  // 0x3F6A is 16234 - 16383 = -149. A single subnormal widens to a normal extended value with no
  // loss.
  EXPECT_EQ(WidenSingle(std::bit_cast<float>(0x00000001u)), X(0x3F6A, kTop));  // 2^-149
  EXPECT_EQ(WidenSingle(std::bit_cast<float>(0x7F800000u)), kInf);
}

TEST(Extended, IntegerConversionsAreExact) {
  EXPECT_EQ(FromUInt64(0), X(0, 0));
  EXPECT_EQ(FromUInt64(1), kOne);
  // 2^64 - 1 fills all 64 significand bits at unbiased exponent 63 (0x403E), so the conversion
  // needs no rounding.
  EXPECT_EQ(FromUInt64(~std::uint64_t{0}), X(0x403E, ~std::uint64_t{0}));
  for (const std::uint64_t n :
       {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{999999999999999999}, ~std::uint64_t{0}}) {
    EXPECT_EQ(ToUInt64(FromUInt64(n)), n);
  }
}

}  // namespace
}  // namespace dentaku
