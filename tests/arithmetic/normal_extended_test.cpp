// The normal-range operations against the model's general ones, on operands shaped to
// reach their rounding ties, carries and normalising shifts, the normal-range scaling
// against ScaleByPowerOfTen for every k it takes, and narrowing's inline common case.
#include "normal_extended.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <optional>
#include <random>
#include <stdexcept>
#include <vector>

#include "calculator/powers_of_ten.h"

namespace dentaku {

// Found by GoogleTest through the argument's namespace.
void PrintTo(const Extended& e, std::ostream* os) {
  *os << std::hex << e.signExponent << ":" << e.significand;
}

namespace {

constexpr std::uint64_t kTop = std::uint64_t{1} << 63;

// Significands: dense random ones, and sparse ones whose products and quotients are often
// exact or exactly halfway.
std::vector<std::uint64_t> Significands(std::mt19937_64& random, int count) {
  std::vector<std::uint64_t> sigs = {kTop,
                                     kTop | 1,
                                     ~std::uint64_t{0},
                                     ~std::uint64_t{0} - 1,
                                     0xA000000000000000,
                                     0xCCCCCCCCCCCCCCCD};
  for (int i = 0; i < count; ++i) {
    sigs.push_back(random() | kTop);
    sigs.push_back(kTop | std::uint64_t{1} << (random() % 63) |
                   std::uint64_t{1} << (random() % 63));
  }
  return sigs;
}

TEST(NormalExtended, MultiplyAgreesWithTheModel) {
  std::mt19937_64 random(1);
  const std::vector<std::uint64_t> sigs = Significands(random, 300);
  for (const std::uint64_t a : sigs) {
    for (const std::uint64_t b : sigs) {
      const NormalExtended x{-7, a}, y{40, b};
      ASSERT_EQ(ToExtended(MultiplyNormal(x, y), false),
                Multiply(ToExtended(x, false), ToExtended(y, false)))
          << std::hex << a << " * " << b;
    }
  }
}

// A product just below 2^127 by at most 2^62 rounds up out of the top bit: b is a's
// largest partner below 2^127, and about a third of all a come that close.
TEST(NormalExtended, MultiplyCarriesOutOfTheTopBit) {
  std::mt19937_64 random(2);
  int carries = 0;
  for (int i = 0; i < 10000; ++i) {
    const std::uint64_t a = random() | kTop;
    const std::uint64_t b = detail::DividePortable(kTop - 1, ~std::uint64_t{0}, a).quotient;
    const NormalExtended product = MultiplyNormal({0, a}, {0, b});
    ASSERT_EQ(ToExtended(product, false),
              Multiply(ToExtended({0, a}, false), ToExtended({0, b}, false)));
    if (product.exponent == 1) ++carries;
  }
  EXPECT_GT(carries, 1000);
}

TEST(NormalExtended, DivideAgreesWithTheModel) {
  std::mt19937_64 random(3);
  const std::vector<std::uint64_t> sigs = Significands(random, 300);
  for (const std::uint64_t a : sigs) {
    for (const std::uint64_t b : sigs) {
      const NormalExtended x{12, a}, y{-3, b};
      ASSERT_EQ(ToExtended(DivideNormal(x, y), true),
                Divide(ToExtended(x, true), ToExtended(y, false)))
          << std::hex << a << " / " << b;
    }
  }
}

TEST(NormalExtended, RoundToIntegerAgreesWithTheModel) {
  std::mt19937_64 random(4);
  for (int exponent = 0; exponent <= 63; ++exponent) {
    // Halfway cases on both parities, just around them, and random fractions.
    const int fractionBits = 63 - exponent;
    std::vector<std::uint64_t> sigs = {kTop, ~std::uint64_t{0}};
    if (fractionBits > 0) {
      const std::uint64_t half = std::uint64_t{1} << (fractionBits - 1);
      for (const std::uint64_t integer : {std::uint64_t{2}, std::uint64_t{3}}) {
        const std::uint64_t base = kTop | integer << fractionBits;
        sigs.insert(sigs.end(), {base | half, (base | half) - 1, (base | half) + 1});
      }
    }
    for (int i = 0; i < 200; ++i) sigs.push_back(random() | kTop);
    for (const std::uint64_t sig : sigs) {
      const NormalExtended x{exponent, sig};
      ASSERT_EQ(RoundNormalToUInt64(x), ToUInt64(RoundToInteger(ToExtended(x, false))))
          << exponent << " " << std::hex << sig;
    }
  }
}

TEST(NormalExtended, DivideByTenAgreesWithTheModel) {
  std::mt19937_64 random(5);
  const Extended ten = FromUInt64(10);
  for (int i = 0; i < 100000; ++i) {
    // Every residue, ties on both parities among them, up to the top of the range.
    const std::uint64_t t = (random() >> (random() % 64)) / 10 * 10 + static_cast<unsigned>(i % 10);
    ASSERT_EQ(DivideByTenToEven(t), ToUInt64(RoundToInteger(Divide(FromUInt64(t), ten)))) << t;
  }
  EXPECT_EQ(DivideByTenToEven(~std::uint64_t{0}), 1844674407370955162u);
}

// Every k of the shortcut, each from starts across [1, 2^64).
TEST(NormalExtended, ScaleAgreesWithTheModelForEveryK) {
  const std::uint64_t starts[] = {
      1, 3, 7, 10, 123456789, 9999999999999999999u, 0x8000000000000001, ~std::uint64_t{0}};
  for (int k = -kNormalScaleLimit + 1; k < kNormalScaleLimit; ++k) {
    for (const std::uint64_t start : starts) {
      const NormalExtended a = NormalFromUInt64(start);
      ASSERT_EQ(ToExtended(ScaleNormal(a, k), false), ScaleByPowerOfTen(FromUInt64(start), k))
          << start << " e" << k;
    }
  }
}

// NarrowToSingle as a whole against its general code, bit for bit, empty or not.
void ExpectNarrowingAsTheGeneralCode(Extended a) {
  const std::optional<float> fast = NarrowToSingle(a), general = detail::NarrowToSingleGeneral(a);
  ASSERT_EQ(fast.has_value(), general.has_value()) << ::testing::PrintToString(a);
  if (fast) {
    ASSERT_EQ(std::bit_cast<std::uint32_t>(*fast), std::bit_cast<std::uint32_t>(*general))
        << ::testing::PrintToString(a);
  }
}

// The inline normal-range case of NarrowToSingle against its general code, on the exponents
// around both ends of the single range and significands with every kind of dropped bits.
TEST(NarrowToSingle, CommonCaseAgreesWithTheGeneralCode) {
  std::mt19937_64 random(6);
  for (int exponent = -130; exponent <= 130; ++exponent) {
    std::vector<std::uint64_t> sigs = {kTop, ~std::uint64_t{0}, kTop | std::uint64_t{1} << 39,
                                       kTop | std::uint64_t{3} << 39,
                                       kTop | std::uint64_t{1} << 40};
    for (int i = 0; i < 500; ++i) sigs.push_back(random() | kTop);
    for (const std::uint64_t sig : sigs) {
      for (const bool negative : {false, true})
        ExpectNarrowingAsTheGeneralCode(ToExtended({exponent, sig}, negative));
    }
  }
}

// The shapes that the inline case hands to the general code come back through its own
// sign and overflow test: zeros, extended subnormals, unnormals, infinities and NaNs.
TEST(NarrowToSingle, OtherShapesAgreeWithTheGeneralCode) {
  const Extended shapes[] = {{0, 0},
                             {0, 1},
                             {0, kTop - 1},
                             {0, kTop},
                             {0x3FFF, 1},
                             {0x3FFF, kTop - 1},
                             {0x7FFF, kTop},
                             {0x7FFF, kTop | 1},
                             {0x7FFF, ~std::uint64_t{0}},
                             {0x7FFF, 0},
                             {0x407E, kTop - 1},
                             {0x3F6A, kTop - 1}};
  for (const Extended& shape : shapes) {
    ExpectNarrowingAsTheGeneralCode(shape);
    ExpectNarrowingAsTheGeneralCode(
        {static_cast<std::uint16_t>(shape.signExponent | 0x8000), shape.significand});
  }
}

TEST(ScaleByPowerOfTen, RefusesPowersBeyondTheTables) {
  EXPECT_NO_THROW(ScaleByPowerOfTen(FromUInt64(1), 5119));
  EXPECT_THROW(ScaleByPowerOfTen(FromUInt64(1), 5120), std::out_of_range);
}

}  // namespace
}  // namespace dentaku
