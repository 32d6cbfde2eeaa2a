#include "calculator/number_to_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "normal_extended.h"

namespace dentaku {

namespace {

constexpr std::uint64_t kTenTo8 = 100'000'000;
constexpr std::uint64_t kTenTo15 = 1'000'000'000'000'000;
constexpr std::uint64_t kTenTo18 = 1'000'000'000'000'000'000;

// Fifteen bytes of text as a 128-bit value, the first byte lowest in `lo`; byte 15 is 0.
struct Text16 {
  std::uint64_t lo = 0;
  std::uint64_t hi = 0;
};

// The shown value 0.d1...dn × 10^E: the 15 digits d1...d15 as text, those after the n-th
// being '0'.
struct ShownDigits {
  Text16 digits;
  int count;
  int exponent;
};

// n below 10^8 as its eight digit values (0 to 9), one to a byte, the first digit in the
// lowest byte. Each step splits every lane in two, the quotient by d in the low half and
// the remainder in the high: (x << w) + q × (1 - d × 2^w), one multiply each.
constexpr std::uint64_t EightDigitValues(std::uint32_t n) {
  constexpr std::uint64_t kSplit10000 = 1 - (std::uint64_t{10'000} << 32);
  constexpr std::uint64_t kSplit100 = 1 - (std::uint64_t{100} << 16);
  constexpr std::uint64_t kSplit10 = 1 - (std::uint64_t{10} << 8);
  // 1. Two halves of four digits in 32-bit lanes.
  std::uint64_t x = (std::uint64_t{n} << 32) + std::uint64_t{n / 10'000} * kSplit10000;
  // 2. Each half into two pairs in 16-bit lanes: h / 100 is (h × 5243) >> 19 below 43699.
  x = (x << 16) + (((x * 5243) >> 19) & 0x000000FF'000000FF) * kSplit100;
  // 3. Each pair into two digits in bytes: p / 10 is (p × 103) >> 10 below 179.
  return (x << 8) + (((x * 103) >> 10) & 0x000F000F'000F000F) * kSplit10;
}

// ~0 << (8 × bytes) for 0 to 16 bytes, as two shifts so that a whole word may go.
constexpr std::uint64_t HighBytesMask(int bytes) {
  const int half = 4 * (bytes < 0 ? 0 : bytes);
  return bytes >= 16 ? 0 : (~std::uint64_t{0} << half) << half;
}

// The text with `c` put in at byte `at` (1 to 15) and the bytes from there moved up by
// one; the last byte falls off. No branch, as `at` is as good as random.
constexpr Text16 InsertByte(Text16 t, int at, char c) {
  const std::uint64_t keepLo = ~HighBytesMask(at), keepHi = ~HighBytesMask(at - 8);
  const std::uint64_t movedLo = (t.lo & ~keepLo) << 8;
  const std::uint64_t movedHi = ((t.hi & ~keepHi) << 8) | ((t.lo & ~keepLo) >> 56);
  const auto byte = std::uint64_t{static_cast<unsigned char>(c)};
  const std::uint64_t inLo = (byte << (4 * (at & 7)) << (4 * (at & 7))) & (at < 8 ? ~0ull : 0);
  const std::uint64_t inHi = (byte << (8 * (at & 7))) & (at < 8 ? 0 : ~0ull);
  return {(t.lo & keepLo) | movedLo | inLo, (t.hi & keepHi) | movedHi | inHi};
}

// Stores the word's lowest N bytes, lowest first, whatever the machine's byte order.
template <std::size_t N>
void StoreBytes(char* out, std::uint64_t word) {
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(out, &word, N);
  } else {
    for (std::size_t i = 0; i < N; ++i) out[i] = static_cast<char>(word >> (8 * i));
  }
}

void Store16(char* out, Text16 t) {
  StoreBytes<8>(out, t.lo);
  StoreBytes<8>(out + 8, t.hi);
}

// The decimal exponent estimate E for magnitudes of binary exponent e2, at most one too
// low, which step 4 mends; >> on a negative value rounds toward minus infinity.
constexpr int DecimalExponentEstimate(int e2) {
  return ((e2 * 19728) >> 16) + 1;
}

// E for one binade of normal singles, and the steps ScaleNormal takes for 10^(18 - E): one
// division by a table power, or one or two multiplications, as 18 - E lies in [-21, 62].
struct BinadeScaling {
  int exponent = 0;
  bool divide = false;
  int count = 0;
  NormalExtended steps[2];
};

// For each biased exponent of a normal single, 1 to 254, the steps recorded from the walk
// itself; looked up by the exponent field, the first step's power need not wait for E.
constexpr auto kBinadeScalings = [] {
  std::array<BinadeScaling, 255> scalings{};
  for (int biased = 1; biased <= 254; ++biased) {
    BinadeScaling& s = scalings[static_cast<std::size_t>(biased)];
    s.exponent = DecimalExponentEstimate(biased - 127);
    const int k = 18 - s.exponent;
    s.divide = k < 0;
    WalkPowersOfTen(0, static_cast<std::uint64_t>(k < 0 ? -k : k), [&s](int, Extended p) {
      s.steps[s.count++] = NormalMagnitude(p);
      return 0;
    });
  }
  return scalings;
}();
static_assert(std::ranges::all_of(kBinadeScalings,
                                  [](const BinadeScaling& s) { return !s.divide || s.count == 1; }),
              "every division the display takes is one step");

// The significant digits of a finite non-zero single.
ShownDigits FindShownDigits(std::uint32_t bits) {
  // 1. The magnitude as a normal extended value, E, and 2. the magnitude scaled by
  //    10^(18 - E); every step from a single's magnitude (2^-149 to 2^128) stays normal.
  //    A subnormal's top set bit becomes its leading bit.
  const int biased = static_cast<int>((bits >> 23) & 0xFF);
  const std::uint32_t fraction = bits & 0x7FFFFF;
  int exponent;
  NormalExtended scaled;
  if (biased != 0) {
    const NormalExtended magnitude = {biased - 127, std::uint64_t{fraction | 0x800000} << 40};
    const BinadeScaling& s = kBinadeScalings[static_cast<std::size_t>(biased)];
    exponent = s.exponent;
    if (s.divide) {
      scaled = DivideNormal(magnitude, s.steps[0]);
    } else {
      scaled = MultiplyNormal(magnitude, s.steps[0]);
      if (s.count == 2) scaled = MultiplyNormal(scaled, s.steps[1]);
    }
  } else {
    const int width = static_cast<int>(std::bit_width(fraction));
    const NormalExtended magnitude = {width - 150, std::uint64_t{fraction} << (64 - width)};
    exponent = DecimalExponentEstimate(magnitude.exponent);
    scaled = ScaleNormal(magnitude, 18 - exponent);
  }
  // 3. t := the scaled magnitude rounded to an integer.
  std::uint64_t t = RoundNormalToUInt64(scaled);
  // 4. One digit too many: divide by ten and round again.
  if (t >= kTenTo18) {
    t = DivideByTenToEven(t);
    ++exponent;
  }
  // 5. Round d1..d15 on d16 alone; a carry out of d1 leaves the single digit 1.
  std::uint64_t shown = (t + 500) / 1000;
  if (shown == kTenTo15) {
    shown = kTenTo15 / 10;
    ++exponent;
  }
  // 6. The fifteen digits: seven, then eight; the highest zero bytes of a word of digit
  //    values are its trailing zero digits.
  const std::uint64_t high = EightDigitValues(static_cast<std::uint32_t>(shown / kTenTo8)) >> 8;
  const std::uint64_t low = EightDigitValues(static_cast<std::uint32_t>(shown % kTenTo8));
  constexpr std::uint64_t kZeros = 0x3030303030303030;
  ShownDigits result;
  result.digits = {high | (low << 56) | kZeros, (low >> 8) | (kZeros >> 8)};
  result.count = low != 0 ? 15 - std::countl_zero(low) / 8 : 8 - std::countl_zero(high) / 8;
  result.exponent = exponent;
  return result;
}

// "E" and the power, "-" before a negative one, as the bytes of a word and their count;
// for every power a single can show, from -45 to 38.
struct PowerText {
  std::uint32_t bytes;
  std::uint32_t length;
};
constexpr int kLowestPower = -45;
constexpr auto kPowerTexts = [] {
  std::array<PowerText, 38 - kLowestPower + 1> texts{};
  for (int power = kLowestPower; power <= 38; ++power) {
    const int magnitude = power < 0 ? -power : power;
    std::uint32_t bytes = 'E', length = 1;
    if (power < 0) bytes |= std::uint32_t{'-'} << (8 * length++);
    if (magnitude >= 10) bytes |= std::uint32_t('0' + magnitude / 10) << (8 * length++);
    bytes |= std::uint32_t('0' + magnitude % 10) << (8 * length++);
    texts[static_cast<std::size_t>(power - kLowestPower)] = {bytes, length};
  }
  return texts;
}();

// Writes the notation to `out` and returns its length: fixed for a shown value from 10^-4
// up to below 10^15, scientific otherwise. The text is built in registers and stored in
// whole words, which may reach 16 bytes past `out`; stores only, so no read waits on them.
std::size_t WriteNotation(char* out, const ShownDigits& s, char separator) {
  const int e = s.exponent, n = s.count;
  if (e >= 1 && e <= 15) {
    // The digits after the n-th are '0', so the padding up to E digits comes with them;
    // the separator is written either way and counts only when a fraction follows.
    Store16(out, InsertByte(s.digits, e, separator));
    return static_cast<std::size_t>(n <= e ? e : n + 1);
  }
  if (e >= -3 && e <= 0) {
    // "0", the separator and six zeros, of which the digits overwrite all but -E.
    StoreBytes<8>(out, (0x3030303030303030 & ~std::uint64_t{0xFF00}) |
                           std::uint64_t{static_cast<unsigned char>(separator)} << 8);
    char* digits = out + 2 - e;
    StoreBytes<8>(digits, s.digits.lo);
    StoreBytes<8>(digits + 7, (s.digits.lo >> 56) | (s.digits.hi << 8));
    return static_cast<std::size_t>(2 - e + n);
  }
  // d1, then the separator and the rest when there is a rest, then the power.
  Store16(out, InsertByte(s.digits, 1, separator));
  const std::size_t mantissa = static_cast<std::size_t>(n > 1 ? n + 1 : 1);
  const PowerText& power = kPowerTexts[static_cast<std::size_t>(e - 1 - kLowestPower)];
  StoreBytes<4>(out + mantissa, power.bytes);
  return mantissa + power.length;
}

}  // namespace

std::size_t NumberToText(float v, char separator, char* out) {
  const auto bits = std::bit_cast<std::uint32_t>(v);
  const auto put = [out](const char* text) {
    const std::size_t length = std::strlen(text);
    std::memcpy(out, text, length);
    return length;
  };
  // 1. Either zero.
  if ((bits & 0x7FFFFFFF) == 0) return put("0");
  // 2. Infinities and NaNs; a NaN never shows its sign.
  if ((bits & 0x7F800000) == 0x7F800000) {
    if ((bits & 0x7FFFFF) != 0) return put("NAN");
    return put((bits >> 31) != 0 ? "-INF" : "INF");
  }
  // 3. The sign, then the digits in their notation; the stores stay within the room, as
  //    sign and notation together write at most 1 + 16 + 4 bytes.
  static_assert(kMaxDisplayTextLength >= 21);
  const std::size_t sign = bits >> 31;
  out[0] = '-';
  return sign + WriteNotation(out + sign, FindShownDigits(bits), separator);
}

}  // namespace dentaku
