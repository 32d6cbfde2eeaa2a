// The extended model against the x87 unit, operation by operation, on deterministic
// random and edge operands. Runs only where long double is the x87 80-bit format.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

#include "calculator/extended.h"
#include "x87_reference.h"

namespace dentaku {
namespace {

#ifdef DENTAKU_HAVE_X87

using testing::FromHardware;
using testing::ToHardware;
using Hardware = long double;

constexpr int kOperands = 10'000'000;

bool SameResult(Extended model, Extended hardware) {
  return model == hardware || (IsNaN(model) && IsNaN(hardware));
}

// Operands from every family that rounding cares about: any exponent, exponents close to
// each other, near overflow and underflow, subnormals, zeros, and significands with few
// set bits or long runs, which make exact ties and carries common.
class OperandSource {
 public:
  explicit OperandSource(std::uint64_t seed) : rng_(seed) {}

  Extended Next() { return Make(static_cast<int>(rng_() % 7), 0); }
  // An operand whose exponent lies within 70 of `near`'s, so that the bits interact.
  Extended NextNear(Extended near) {
    const int delta = static_cast<int>(rng_() % 141) - 70;
    return Make(-1, BiasedExponent(near) + delta);
  }

 private:
  std::uint64_t Significand() {
    switch (rng_() % 4) {
      case 0:
        return rng_();
      case 1:
        return rng_() & (rng_() & rng_());  // few bits
      case 2:
        return ~std::uint64_t{0} << (rng_() % 64);  // a run of ones
      default:
        return rng_() << (rng_() % 64);  // trailing zeros
    }
  }

  Extended Make(int family, int exponent) {
    const std::uint16_t sign = (rng_() & 1) != 0 ? 0x8000 : 0;
    const std::uint64_t top = std::uint64_t{1} << 63;
    switch (family) {
      case 0:
        exponent = 1 + static_cast<int>(rng_() % 0x7FFE);
        break;
      case 1:
        exponent = kExtendedBias - 70 + static_cast<int>(rng_() % 141);
        break;
      case 2:
        exponent = 0x7FFE - static_cast<int>(rng_() % 70);
        break;
      case 3:
        exponent = 1 + static_cast<int>(rng_() % 70);
        break;
      case 4:
        return {sign, Significand() >> (1 + rng_() % 63)};  // subnormal
      case 5:
        return {sign, 0};
      default:
        break;
    }
    if (exponent < 1 || exponent > 0x7FFE) return {sign, Significand() >> 1};
    return {static_cast<std::uint16_t>(sign | exponent), top | Significand()};
  }

  std::mt19937_64 rng_;
};

class ExtendedHardware : public testing::X87Test {
 protected:
  template <typename Model, typename Hw>
  void CompareBinary(std::uint64_t seed, Model model, Hw hardware) {
    OperandSource source(seed);
    int mismatches = 0;
    for (int i = 0; i < kOperands; ++i) {
      const Extended a = source.Next();
      const Extended b = (i & 1) != 0 ? source.NextNear(a) : source.Next();
      const Extended expected = FromHardware(hardware(ToHardware(a), ToHardware(b)));
      const Extended got = model(a, b);
      if (!SameResult(got, expected) && ++mismatches <= 10) {
        ADD_FAILURE() << std::hex << a.signExponent << ":" << a.significand << " , "
                      << b.signExponent << ":" << b.significand << " -> model " << got.signExponent
                      << ":" << got.significand << ", x87 " << expected.signExponent << ":"
                      << expected.significand;
      }
    }
    EXPECT_EQ(mismatches, 0);
  }

  // `same` on operands of every family, three in four of them with an unbiased exponent
  // from `low` to `high`.
  template <typename Same>
  void CompareUnary(std::uint64_t seed, int low, int high, Same same) {
    OperandSource source(seed);
    std::mt19937_64 rng(seed);
    int mismatches = 0;
    for (int i = 0; i < kOperands; ++i) {
      Extended a = source.Next();
      if ((i & 3) != 0) {
        const auto exponent = kExtendedBias + low +
                              static_cast<int>(rng() % static_cast<std::uint64_t>(high - low + 1));
        a.signExponent = static_cast<std::uint16_t>((a.signExponent & 0x8000) | exponent);
        a.significand |= std::uint64_t{1} << 63;
      }
      if (!same(a) && ++mismatches <= 10)
        ADD_FAILURE() << std::hex << a.signExponent << ":" << a.significand;
    }
    EXPECT_EQ(mismatches, 0);
  }
};

TEST_F(ExtendedHardware, Add) {
  CompareBinary(1, Add, [](Hardware a, Hardware b) { return a + b; });
}
TEST_F(ExtendedHardware, Subtract) {
  CompareBinary(2, Subtract, [](Hardware a, Hardware b) { return a - b; });
}
TEST_F(ExtendedHardware, Multiply) {
  CompareBinary(3, Multiply, [](Hardware a, Hardware b) { return a * b; });
}
TEST_F(ExtendedHardware, Divide) {
  CompareBinary(4, Divide, [](Hardware a, Hardware b) { return a / b; });
}

TEST_F(ExtendedHardware, RoundToInteger) {
  // Mostly values with a fraction to round.
  CompareUnary(5, -2, 64, [](Extended a) {
    return SameResult(RoundToInteger(a), FromHardware(std::rint(ToHardware(a))));
  });
}

TEST_F(ExtendedHardware, NarrowToSingle) {
  // Mostly the single range and just beyond it at both ends.
  CompareUnary(6, -160, 139, [](Extended a) {
    const float hardware = static_cast<float>(ToHardware(a));
    const auto got = NarrowToSingle(a);
    if (std::isinf(hardware)) return !got.has_value();
    return got.has_value() &&
           std::bit_cast<std::uint32_t>(*got) == std::bit_cast<std::uint32_t>(hardware);
  });
}

TEST_F(ExtendedHardware, WidenSingleAndFromUInt64) {
  std::mt19937_64 rng(7);
  int mismatches = 0;
  for (int i = 0; i < kOperands; ++i) {
    const auto bits = static_cast<std::uint32_t>(rng());
    const float f = std::bit_cast<float>(bits);
    if (!std::isnan(f) && !SameResult(WidenSingle(f), FromHardware(static_cast<Hardware>(f))) &&
        ++mismatches <= 10)
      ADD_FAILURE() << "single " << std::hex << bits;
    const std::uint64_t n = rng() >> (rng() % 64);
    if (!SameResult(FromUInt64(n), FromHardware(static_cast<Hardware>(n))) && ++mismatches <= 10)
      ADD_FAILURE() << "integer " << std::hex << n;
  }
  EXPECT_EQ(mismatches, 0);
}

#else

TEST(ExtendedHardware, NeedsX87) {
  GTEST_SKIP() << "no x87 80-bit long double on this platform";
}

#endif

}  // namespace
}  // namespace dentaku
