// The four single operations against the host's own IEEE single arithmetic (SSE on x86-64,
// correctly rounded to nearest) over families of raw bit patterns. Where the host overflows,
// divides by zero or makes a NaN, the operation must give nothing at all.

#include "calculator/single_arithmetic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace dentaku {
namespace {

using Bits = std::uint32_t;

float FromBits(Bits b) {
  return std::bit_cast<float>(b);
}
Bits ToBits(float f) {
  return std::bit_cast<Bits>(f);
}

struct Operation {
  const char* name;
  std::optional<float> (*ours)(float, float);
  float (*host)(float, float);
};

// volatile keeps the compiler from folding or contracting the host's operation.
float HostAdd(float a, float b) {
  volatile float r = a + b;
  return r;
}
float HostSubtract(float a, float b) {
  volatile float r = a - b;
  return r;
}
float HostMultiply(float a, float b) {
  volatile float r = a * b;
  return r;
}
float HostDivide(float a, float b) {
  volatile float r = a / b;
  return r;
}

const Operation kOperations[] = {
    {"add", SingleAdd, HostAdd},
    {"subtract", SingleSubtract, HostSubtract},
    {"multiply", SingleMultiply, HostMultiply},
    {"divide", SingleDivide, HostDivide},
};

std::string Hex(Bits b) {
  std::ostringstream out;
  out << "0x" << std::hex << std::setw(8) << std::setfill('0') << b;
  return out.str();
}

// Compares every operation on every pair; reports the first few mismatches with their bits.
void ExpectAgreesWithHost(const std::vector<std::pair<Bits, Bits>>& pairs) {
  int failures = 0;
  for (const auto& [aBits, bBits] : pairs) {
    const float a = FromBits(aBits);
    const float b = FromBits(bBits);
    for (const Operation& op : kOperations) {
      const std::optional<float> ours = op.ours(a, b);
      const bool hostRefuses = (op.host == HostDivide && b == 0.0f);
      const float host = hostRefuses ? 0.0f : op.host(a, b);
      const bool expectEmpty = hostRefuses || !std::isfinite(host);
      const bool agrees =
          expectEmpty ? !ours.has_value() : (ours.has_value() && ToBits(*ours) == ToBits(host));
      if (!agrees && failures++ < 10) {
        ADD_FAILURE() << op.name << "(" << Hex(aBits) << ", " << Hex(bBits) << "): host "
                      << (expectEmpty ? "refuses" : Hex(ToBits(host))) << ", ours "
                      << (ours ? Hex(ToBits(*ours)) : "empty");
      }
    }
  }
  EXPECT_EQ(failures, 0);
}

constexpr Bits kSign = 0x80000000;
constexpr int kRandomPairs = 20000;

Bits WithSign(std::mt19937& rng, Bits magnitude) {
  return magnitude | (rng() & kSign);
}
// A finite pattern with the biased exponent in [lo, hi].
Bits InExponents(std::mt19937& rng, Bits lo, Bits hi) {
  const Bits exponent = std::uniform_int_distribution<Bits>(lo, hi)(rng);
  return WithSign(rng, (exponent << 23) | (rng() & 0x7FFFFF));
}

template <typename Make>
std::vector<std::pair<Bits, Bits>> Pairs(unsigned seed, Make make) {
  std::mt19937 rng(seed);
  std::vector<std::pair<Bits, Bits>> pairs;
  for (int i = 0; i < kRandomPairs; ++i) pairs.push_back(make(rng));
  return pairs;
}

TEST(SingleArithmetic, AnyFinitePatterns) {
  ExpectAgreesWithHost(Pairs(1, [](std::mt19937& rng) {
    return std::pair{InExponents(rng, 0, 0xFE), InExponents(rng, 0, 0xFE)};
  }));
}

TEST(SingleArithmetic, SubnormalOperandsAndResults) {
  // Exponents 0..0x40: sums of subnormals, products and quotients that underflow.
  ExpectAgreesWithHost(Pairs(2, [](std::mt19937& rng) {
    return std::pair{InExponents(rng, 0, 0x40), InExponents(rng, 0, 0x40)};
  }));
  // Quotients of a tiny value by a large one.
  ExpectAgreesWithHost(Pairs(3, [](std::mt19937& rng) {
    return std::pair{InExponents(rng, 0, 0x10), InExponents(rng, 0x80, 0xA0)};
  }));
}

TEST(SingleArithmetic, NearOverflow) {
  // Sums and products at the top of the range, half of them just over it.
  ExpectAgreesWithHost(Pairs(4, [](std::mt19937& rng) {
    return std::pair{InExponents(rng, 0xFC, 0xFE), InExponents(rng, 0x7E, 0x80)};
  }));
  ExpectAgreesWithHost(Pairs(5, [](std::mt19937& rng) {
    return std::pair{InExponents(rng, 0xFD, 0xFE), InExponents(rng, 0xFD, 0xFE)};
  }));
  // The largest finite value and its neighbours, where 2^128 - 2^103 is the threshold.
  ExpectAgreesWithHost({{0x7F7FFFFF, 0x7F7FFFFF},
                        {0x7F7FFFFF, 0x73000000},  // + 2^103: exactly halfway, overflows
                        {0x7F7FFFFF, 0x72FFFFFF},  // just below halfway: stays finite
                        {0x7F7FFFFF, 0x3F800001},  // * (1 + 2^-23)
                        {0x7F7FFFFF, 0x3F7FFFFF},  // / (1 - 2^-24)
                        {0xFF7FFFFF, 0x7F7FFFFF}});
}

TEST(SingleArithmetic, TiesGoToEven) {
  // a + (half an ulp of a), and 1.5 ulps: exact ties in the sum and the difference.
  ExpectAgreesWithHost(Pairs(6, [](std::mt19937& rng) {
    const Bits a = InExponents(rng, 0x20, 0xE0);
    const Bits halfUlp = (((a >> 23) & 0xFF) - 24) << 23;
    const Bits b = (rng() & 1) ? halfUlp : halfUlp | 0x400000;  // 0.5 or 0.75 ulp of a
    return std::pair{a, WithSign(rng, b)};
  }));
  // Products of two 13-bit odd integers need 25 or 26 bits: many are exact ties.
  ExpectAgreesWithHost(Pairs(7, [](std::mt19937& rng) {
    std::uniform_int_distribution<int> odd(2048, 4095);
    const float a = std::ldexp(static_cast<float>(2 * odd(rng) + 1), -6);
    const float b = std::ldexp(static_cast<float>(2 * odd(rng) + 1), 3);
    return std::pair{ToBits(a), ToBits(b)};
  }));
  // 2^24 + 1, 2^24 + 3, 100000000 + 4 and 100000008 + 4: integer sums that are exact ties.
  ExpectAgreesWithHost({{0x4B800000, 0x3F800000},
                        {0x4B800000, 0x40400000},
                        {0x4CBEBC20, 0x40800000},    // 100000000 + 4
                        {0x4CBEBC21, 0x40800000}});  // 100000008 + 4
}

TEST(SingleArithmetic, SignedZerosAndCancellation) {
  std::vector<std::pair<Bits, Bits>> pairs;
  const Bits values[] = {0x00000000, 0x80000000, 0x00000001, 0x80000001, 0x3F800000,
                         0xBF800000, 0x7F7FFFFF, 0x00800000, 0x007FFFFF};
  for (Bits a : values) {
    for (Bits b : values) pairs.push_back({a, b});
  }
  ExpectAgreesWithHost(pairs);
  // x - (x plus a few ulps) and x + (-x): exact cancellation, +0 under nearest.
  ExpectAgreesWithHost(Pairs(8, [](std::mt19937& rng) {
    const Bits a = InExponents(rng, 0, 0xFE);
    const std::int64_t moved = std::int64_t{a & ~kSign} + static_cast<std::int64_t>(rng() % 5) - 2;
    const Bits near = static_cast<Bits>(std::clamp<std::int64_t>(moved, 0, 0x7F7FFFFF));
    return std::pair{a, near | ((rng() & 1) ? (a & kSign) : (~a & kSign))};
  }));
}

TEST(SingleArithmetic, DivisionByZeroGivesNothing) {
  for (Bits a : {0x00000000u, 0x80000000u, 0x3F800000u, 0xFF7FFFFFu}) {
    for (Bits zero : {0x00000000u, 0x80000000u}) {
      EXPECT_FALSE(SingleDivide(FromBits(a), FromBits(zero)).has_value()) << std::hex << a;
    }
  }
}

}  // namespace
}  // namespace dentaku
