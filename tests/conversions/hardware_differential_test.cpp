// Whole conversions against the same steps done by the x87 unit, where long double is
// the 80-bit format and runs at 64-bit precision, rounding to nearest (the default).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "calculator/failures.h"
#include "calculator/number_to_text.h"
#include "calculator/powers_of_ten_tables.h"
#include "calculator/text_to_number.h"
#include "conversion_test_support.h"
#include "x87_reference.h"

namespace dentaku {
namespace {

#ifdef DENTAKU_HAVE_X87

using testing::FromHardware;
using testing::ToHardware;

// The control word is the unit's default, and it must be for the steps below to round as
// the conversions do.
class HardwareDifferential : public testing::X87Test {};

// Picks the table for one scaling step. A power below 32 comes from the direct table, a multiple
// of 32 below 512 comes from the step-32 table (480 reads index 14), and anything larger comes
// from the step-512 table.
long double HardwarePower(std::int64_t m) {
  const auto i = static_cast<std::size_t>(m);
  if (i < 32) return ToHardware(kPowersOfTen[i]);
  if (i < 512) return ToHardware(kPowersOfTenStep32[i / 32 - 1]);
  return ToHardware(kPowersOfTenStep512[i / 512 - 1]);
}

// Scales a by 10^k in at most three rounded steps, multiplying for positive k and dividing for
// negative k. For k = -1000: n % 32 = 8 divides by 10^8, then (1000 / 32) % 16 = 15 divides by
// 10^480, then 1000 / 512 = 1 divides by 10^512. Each step rounds, so this order is part of what
// the test compares.
long double HardwareScale(long double a, std::int64_t k) {
  if (k == 0) return a;
  // Every k at or below -5120 gives zero outright, without any division.
  if (k <= -5120) return 0.0L;
  const std::int64_t n = k < 0 ? -k : k;
  const auto apply = [k](long double x, std::int64_t m) {
    return k < 0 ? x / HardwarePower(m) : x * HardwarePower(m);
  };
  a = apply(a, n % 32);
  if ((n / 32) % 16 != 0) a = apply(a, 32 * ((n / 32) % 16));
  if (n / 512 != 0) a = apply(a, 512 * (n / 512));
  return a;
}

// The parts of a number text: sign, integer digits, fraction digits, exponent.
struct NumberParts {
  bool negative;
  std::string integerDigits;
  std::string fractionDigits;
  int exponent;
};

std::string TextOf(const NumberParts& p) {
  std::string text = p.negative ? "-" : "";
  text += p.integerDigits + "." + p.fractionDigits;
  if (p.exponent != 0) text += "e" + std::to_string(p.exponent);
  return text;
}

// Empty on overflow.
std::optional<long double> HardwareValue(const NumberParts& p) {
  long double a = 0;
  // The digits go into one long double with a rounding at each step. The first infinity counts as
  // overflow, even when later scaling would have brought the value back down.
  for (const char d : p.integerDigits + p.fractionDigits) {
    a = a * 10 + (d - '0');
    if (std::isinf(a)) return std::nullopt;
  }
  // Moves the point back over the fraction digits. For 12.5e3 the digits are 125 and k = 3 - 1 =
  // 2, which gives 125 * 10^2.
  const std::int64_t k = p.exponent - static_cast<std::int64_t>(p.fractionDigits.size());
  if (a != 0) a = HardwareScale(a, k);
  if (std::isinf(a)) return std::nullopt;
  return p.negative ? -a : a;
}

// Builds the display text on the x87 unit: fifteen significant digits, rounded from a sixteenth,
// with trailing zeros dropped.
std::string HardwareText(float v) {
  if (v == 0) return "0";
  if (std::isnan(v)) return "NAN";
  if (std::isinf(v)) return v < 0 ? "-INF" : "INF";
  int e = std::ilogb(v);
  // Estimates the count of integer digits from the binary exponent. For v = 8, e = 3, and 3 *
  // 19728 / 65536 = 0.90 floors to 0, so decimal is 1.
  int decimal = static_cast<int>(std::floor(e * 19728.0 / 65536.0)) + 1;
  // Scales |v| so that about eighteen digits stand before the point, then rounds to an integer in
  // the current rounding mode.
  long double t =
      std::nearbyint(HardwareScale(std::fabs(static_cast<long double>(v)), 18 - decimal));
  // If the estimate was one short, t has nineteen digits, so one is dropped and the point moves
  // right.
  if (t >= 1e18L) {
    t = std::nearbyint(t / 10.0L);
    ++decimal;
  }
  auto digits = std::to_string(static_cast<unsigned long long>(t));
  // Only the sixteenth digit decides the rounding, so a 5 always rounds up. A carry out of fifteen
  // nines gives sixteen digits, and decimal grows by one.
  if (digits[15] >= '5') {
    std::uint64_t rounded = std::stoull(digits.substr(0, 15)) + 1;
    digits = std::to_string(rounded);
    if (digits.size() > 15) ++decimal;
  }
  digits.resize(15);
  while (digits.back() == '0') digits.pop_back();
  const std::size_t n = digits.size();
  std::string text = std::signbit(v) ? "-" : "";
  // Fixed notation covers 1 to 15 integer digits. Decimal -3 to 0 gives a leading "0." followed by
  // -decimal zeros, for example 0.000100000004749745. Everything else is shown with one digit, a
  // point, and the exponent decimal - 1.
  if (decimal >= 1 && decimal <= 15) {
    const auto integerCount = static_cast<std::size_t>(decimal);
    digits.resize(std::max(n, integerCount), '0');
    text += digits.substr(0, integerCount);
    if (n > integerCount) text += "." + digits.substr(integerCount);
  } else if (decimal >= -3 && decimal <= 0) {
    text += "0." + std::string(static_cast<std::size_t>(-decimal), '0') + digits;
  } else {
    text += digits.substr(0, 1);
    if (n > 1) text += "." + digits.substr(1);
    text += "E" + std::to_string(decimal - 1);
  }
  return text;
}

// Produces up to 24 integer digits and up to 24 fraction digits, where either may be empty, and a
// quarter of the texts get up to 29 leading zeros.
NumberParts RandomParts(std::mt19937_64& random) {
  const auto digitString = [&](std::uint64_t maxLength) {
    std::string s(static_cast<std::size_t>(random() % (maxLength + 1)), '0');
    for (char& c : s) c = static_cast<char>('0' + random() % 10);
    return s;
  };
  NumberParts p{random() % 2 == 0, digitString(24), digitString(24), 0};
  if (random() % 4 == 0)
    p.integerDigits = std::string(static_cast<std::size_t>(random() % 30), '0') + p.integerDigits;
  // Exponents clustered where the ranges end, and anywhere else.
  switch (random() % 4) {
    // Exponents within ±40, near the top end, near the bottom end, or anywhere from -4999 to 4998.
    case 0:
      p.exponent = static_cast<int>(random() % 81) - 40;
      break;
    case 1:
      p.exponent = 4900 + static_cast<int>(random() % 100);
      break;
    case 2:
      p.exponent = -4999 + static_cast<int>(random() % 150);
      break;
    default:
      p.exponent = static_cast<int>(random() % 9999) - 4999;
  }
  return p;
}

TEST_F(HardwareDifferential, TextToNumber) {
  std::mt19937_64 random(20261216);
  int mismatches = 0;
  for (int i = 0; i < 2'000'000; ++i) {
    const NumberParts parts = RandomParts(random);
    const std::string text = TextOf(parts);
    const std::optional<long double> expected = HardwareValue(parts);
    std::optional<Extended> got;
    try {
      got = TextToNumber(text, '.');
    } catch (const EConvertError&) {
    }
    // A case agrees when both sides overflow or refuse, or when both give the same bits.
    const bool same = expected ? got && *got == FromHardware(*expected) : !got;
    if (!same && ++mismatches <= 10) ADD_FAILURE() << text;
  }
  EXPECT_EQ(mismatches, 0);
}

TEST_F(HardwareDifferential, NumberToText) {
  int mismatches = 0;
  // The odd step of 2053 from 3 samples about two million patterns spread over every sign,
  // exponent and NaN range.
  for (std::uint64_t b = 3; b < (std::uint64_t{1} << 32); b += 2053) {
    const float v = testing::Single(static_cast<std::uint32_t>(b));
    const std::string expected = HardwareText(v);
    if (NumberToText(v, '.') != expected && ++mismatches <= 10)
      ADD_FAILURE() << std::hex << b << " " << expected << " " << NumberToText(v, '.');
  }
  EXPECT_EQ(mismatches, 0);
}

#else

TEST(HardwareDifferential, NeedsTheX87Format) {
  GTEST_SKIP() << "long double is not the x87 80-bit format on this compiler and processor";
}

#endif

}  // namespace
}  // namespace dentaku
