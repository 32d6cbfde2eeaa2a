#include "calculator/number_to_text.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "calculator/decimal_separator.h"
#include "normal_extended.h"

namespace dentaku {

namespace {

constexpr std::uint64_t kTenTo8 = 100'000'000;
constexpr std::uint64_t kTenTo15 = 1'000'000'000'000'000;
constexpr std::uint64_t kTenTo18 = 1'000'000'000'000'000'000;

// The shown value 0.d1...dn × 10^E. The digits after the n-th are '0' up to the 15th, and
// the array has room to copy 16 bytes from any digit on.
struct ShownDigits {
  char digits[32];
  int count;
  int exponent;
};

// n below 10^8 as its eight digit values (0 to 9), one to a byte, the first digit in the
// lowest byte; each step splits every lane in two with one multiply and shift.
constexpr std::uint64_t EightDigitValues(std::uint32_t n) {
  // 1. Two halves of four digits, the first in the low 32 bits.
  std::uint64_t x = (n / 10'000) | (std::uint64_t{n % 10'000} << 32);
  // 2. Each half into two pairs in 16-bit lanes: h / 100 is (h × 5243) >> 19 below 43699.
  const std::uint64_t hundreds = ((x * 5243) >> 19) & 0x000000FF'000000FF;
  x = hundreds | ((x - hundreds * 100) << 16);
  // 3. Each pair into two digits in bytes: p / 10 is (p × 103) >> 10 below 179.
  const std::uint64_t tens = ((x * 103) >> 10) & 0x000F000F'000F000F;
  return tens | ((x - tens * 10) << 8);
}

// Stores the word's bytes lowest first, whatever the machine's byte order.
void StoreLowestFirst(char* out, std::uint64_t word) {
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(out, &word, 8);
  } else {
    for (int i = 0; i < 8; ++i) out[i] = static_cast<char>(word >> (8 * i));
  }
}

// The significant digits of a finite non-zero single.
ShownDigits FindShownDigits(std::uint32_t bits) {
  // 1. The magnitude as a normal extended value; e2 is its exponent, and a subnormal's
  //    top set bit becomes its leading bit.
  const int biased = static_cast<int>((bits >> 23) & 0xFF);
  const std::uint32_t fraction = bits & 0x7FFFFF;
  NormalExtended magnitude;
  if (biased != 0) {
    magnitude = {biased - 127, std::uint64_t{fraction | 0x800000} << 40};
  } else {
    const int width = static_cast<int>(std::bit_width(fraction));
    magnitude = {width - 150, std::uint64_t{fraction} << (64 - width)};
  }
  // 2. The decimal exponent estimate E; >> on a negative value rounds toward minus infinity.
  int exponent = ((magnitude.exponent * 19728) >> 16) + 1;
  // 3. t := |v| × 10^(18 - E), rounded to an integer. 18 - E lies in [-21, 62], where every
  //    step from a single's magnitude (2^-149 to 2^128) stays normal.
  std::uint64_t t = RoundNormalToUInt64(ScaleNormal(magnitude, 18 - exponent));
  // 4. One digit too many: divide by ten and round again. Chosen without a branch, as
  //    the estimate is too small for about a third of all singles.
  const std::uint64_t tooMany = t >= kTenTo18 ? 1 : 0;
  const std::uint64_t divided = DivideByTenToEven(t);
  t ^= (t ^ divided) & (0 - tooMany);
  exponent += static_cast<int>(tooMany);
  // 5. Round d1..d15 on d16 alone; a carry out of d1 leaves the single digit 1.
  std::uint64_t shown = t / 1000 + (t % 1000 >= 500 ? 1 : 0);
  if (shown == kTenTo15) {
    shown = kTenTo15 / 10;
    ++exponent;
  }
  // 6. The fifteen digits: seven, then eight; the highest zero bytes of a word of digit
  //    values are its trailing zero digits.
  const std::uint64_t high = EightDigitValues(static_cast<std::uint32_t>(shown / kTenTo8)) >> 8;
  const std::uint64_t low = EightDigitValues(static_cast<std::uint32_t>(shown % kTenTo8));
  ShownDigits result;
  constexpr std::uint64_t kZeros = 0x3030303030303030;
  StoreLowestFirst(result.digits, high | kZeros);
  StoreLowestFirst(result.digits + 7, low | kZeros);
  std::memset(result.digits + 15, '0', sizeof result.digits - 15);
  result.count = low != 0 ? 15 - std::countl_zero(low) / 8 : 7 - std::countl_zero(high) / 8 + 1;
  result.exponent = exponent;
  return result;
}

// Writes the notation into `text` (room for 40 bytes) and returns its length; the copies
// run past it, and only the length counts. Fixed notation for a shown value from 10^-4 up
// to below 10^15, scientific otherwise.
std::size_t WriteNotation(char* text, const ShownDigits& s, char separator) {
  const int e = s.exponent, n = s.count;
  if (e >= 1 && e <= 15) {
    // The digits after the n-th are '0', so the padding up to E digits comes with them.
    // Separator and fraction are written either way and count only when there is one.
    std::memcpy(text, s.digits, 16);
    text[e] = separator;
    std::memcpy(text + e + 1, s.digits + e, 16);
    return static_cast<std::size_t>(n <= e ? e : n + 1);
  }
  if (e >= -3 && e <= 0) {
    text[0] = '0';
    text[1] = separator;
    std::memcpy(text + 2, "000", 3);
    std::memcpy(text + 2 - e, s.digits, 16);
    return static_cast<std::size_t>(2 - e + n);
  }
  text[0] = s.digits[0];
  std::size_t length = 1;
  if (n > 1) {
    text[1] = separator;
    std::memcpy(text + 2, s.digits + 1, 16);
    length = static_cast<std::size_t>(n + 1);
  }
  text[length++] = 'E';
  // The sign of the power as a mask, all ones when it is negative.
  const int negative = (e - 1) >> 31;
  const int power = ((e - 1) ^ negative) - negative;
  text[length] = '-';
  length += static_cast<std::size_t>(-negative);
  // The power lies between 1 and 45 here.
  if (power >= 10) text[length++] = static_cast<char>('0' + power / 10);
  text[length++] = static_cast<char>('0' + power % 10);
  return length;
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
  // 3. The sign, then the digits in their notation; two copies of 16 bytes, the second
  //    overlapping the first or ending where the text ends, move it out whatever its length.
  static_assert(kMaxDisplayTextLength >= 16 && kMaxDisplayTextLength <= 32);
  char text[48];
  const std::size_t sign = bits >> 31;
  text[0] = '-';
  const std::size_t length = sign + WriteNotation(text + sign, FindShownDigits(bits), separator);
  const std::size_t tail = length < 16 ? 0 : length - 16;
  std::memcpy(out, text, 16);
  std::memcpy(out + tail, text + tail, 16);
  return length;
}

std::string NumberToText(float v, char separator) {
  char buffer[kMaxDisplayTextLength];
  return std::string(buffer, NumberToText(v, separator, buffer));
}

std::string NumberToText(float v) {
  return NumberToText(v, DecimalSeparator());
}

}  // namespace dentaku
