// Every entry of the power-of-ten tables against exact integer arithmetic, and the
// scaling's use of them.
#include "calculator/powers_of_ten.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "calculator/powers_of_ten_tables.h"

namespace dentaku {
namespace {

// Just enough of a big unsigned integer: little-endian 32-bit words.
class BigInt {
 public:
  explicit BigInt(std::uint32_t v) : words_{v} {}

  void MultiplyBy(std::uint32_t m) {
    std::uint64_t carry = 0;
    for (auto& w : words_) {
      const std::uint64_t p = std::uint64_t{w} * m + carry;
      w = static_cast<std::uint32_t>(p);
      carry = p >> 32;
    }
    if (carry != 0) words_.push_back(static_cast<std::uint32_t>(carry));
  }
  int BitLength() const {
    int top = 31;
    while (((words_.back() >> top) & 1) == 0) --top;
    return static_cast<int>(words_.size() - 1) * 32 + top + 1;
  }
  bool Bit(int i) const {
    return i >= 0 && ((words_[static_cast<std::size_t>(i / 32)] >> (i % 32)) & 1) != 0;
  }
  bool AnyBitBelow(int i) const {
    for (int j = 0; j < i; ++j)
      if (Bit(j)) return true;
    return false;
  }

 private:
  std::vector<std::uint32_t> words_;
};

// The extended value nearest to 10^m, rounded from the exact integer, ties to even.
Extended NearestExtended(int m) {
  BigInt n(1);
  for (int i = 0; i < m; ++i) n.MultiplyBy(10);
  const int length = n.BitLength();
  std::uint64_t sig = 0;
  for (int i = 0; i < 64; ++i) sig = (sig << 1) | (n.Bit(length - 1 - i) ? 1 : 0);
  int exponent = length - 1;
  const int half = length - 65;
  if (n.Bit(half) && (n.AnyBitBelow(half) || (sig & 1) != 0)) {
    if (++sig == 0) {
      sig = std::uint64_t{1} << 63;
      ++exponent;
    }
  }
  return {static_cast<std::uint16_t>(kExtendedBias + exponent), sig};
}

TEST(PowersOfTen, EveryEntryIsTheNearestExtendedValue) {
  for (std::size_t i = 0; i < kPowersOfTen.size(); ++i) {
    const int m = static_cast<int>(i);
    EXPECT_EQ(kPowersOfTen[i], NearestExtended(m)) << "1e" << m;
  }
  for (std::size_t i = 0; i < kPowersOfTenStep32.size(); ++i) {
    const int m = 32 * static_cast<int>(i + 1);
    EXPECT_EQ(kPowersOfTenStep32[i], NearestExtended(m)) << "1e" << m;
  }
  for (std::size_t i = 0; i < kPowersOfTenStep512.size(); ++i) {
    const int m = 512 * static_cast<int>(i + 1);
    EXPECT_EQ(kPowersOfTenStep512[i], NearestExtended(m)) << "1e" << m;
  }
}

TEST(PowersOfTen, ScalingUsesOneTwoOrThreeRoundedSteps) {
  const Extended one = FromUInt64(1);
  EXPECT_EQ(ScaleByPowerOfTen(one, 0), one);
  EXPECT_EQ(ScaleByPowerOfTen(one, 27), kPowersOfTen[27]);
  EXPECT_EQ(ScaleByPowerOfTen(one, 64), kPowersOfTenStep32[1]);
  EXPECT_EQ(ScaleByPowerOfTen(one, 4999),
            Multiply(Multiply(kPowersOfTen[4999 % 32], kPowersOfTenStep32[(4999 / 32) % 16 - 1]),
                     kPowersOfTenStep512[4999 / 512 - 1]));
  EXPECT_EQ(ScaleByPowerOfTen(one, -1), Divide(one, kPowersOfTen[1]));
  // 544 = 0 + 32 × 17 (17 mod 16 = 1) + 512 × 1: all three steps, the first a division by 1.
  EXPECT_EQ(
      ScaleByPowerOfTen(one, -544),
      Divide(Divide(Divide(one, kPowersOfTen[0]), kPowersOfTenStep32[0]), kPowersOfTenStep512[0]));
  EXPECT_FALSE(IsFinite(ScaleByPowerOfTen(FromUInt64(2), 4932)));
  EXPECT_EQ(ScaleByPowerOfTen(FromUInt64(~std::uint64_t{0}), -5120), Extended{});
}

TEST(PowersOfTen, EdgesOfTheTablesAndNoScaling) {
  // 5119 = 31 + 32 × 15 + 512 × 9, the deepest division the tables hold: the largest
  // finite value comes out near 1e-187, far from zero.
  const Extended largest{0x7FFE, ~std::uint64_t{0}};
  EXPECT_EQ(ScaleByPowerOfTen(largest, -5119),
            Divide(Divide(Divide(largest, kPowersOfTen[31]), kPowersOfTenStep32[14]),
                   kPowersOfTenStep512[8]));
  EXPECT_FALSE(IsZero(ScaleByPowerOfTen(largest, -5119)));
  // No scaling returns the value as it came, even one that any operation would change.
  const Extended signallingNaN{0x7FFF, (std::uint64_t{1} << 63) | 1};
  EXPECT_EQ(ScaleByPowerOfTen(signallingNaN, 0), signallingNaN);
}

}  // namespace
}  // namespace dentaku
