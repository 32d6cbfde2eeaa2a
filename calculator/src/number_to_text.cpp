#include "calculator/number_to_text.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "calculator/decimal_separator.h"
#include "calculator/powers_of_ten.h"
#include "calculator/powers_of_ten_tables.h"

namespace dentaku {

namespace {

constexpr std::uint64_t kTenTo15 = 1'000'000'000'000'000;
constexpr std::uint64_t kTenTo18 = 1'000'000'000'000'000'000;

// The 15 significant digits of the shown value 0.d1...dn × 10^E, trailing zeros dropped.
struct ShownDigits {
  char digits[15];
  int count;
  int exponent;
};

// "00" to "99": two digits per division keep the hot path short.
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// n below 10^15 as exactly 15 digits, leading zeros included.
void WriteFifteenDigits(std::uint64_t n, char* out) {
  auto high = static_cast<std::uint32_t>(n / 100'000'000);  // 7 digits
  auto low = static_cast<std::uint32_t>(n % 100'000'000);   // 8 digits
  for (int i = 14; i > 7; i -= 2, low /= 100)
    std::memcpy(out + i - 1, kDigitPairs + low % 100 * 2, 2);
  for (int i = 6; i > 0; i -= 2, high /= 100)
    std::memcpy(out + i - 1, kDigitPairs + high % 100 * 2, 2);
  out[0] = static_cast<char>('0' + high);
}

// Step 3 of the display text, on a finite non-zero single.
ShownDigits FindShownDigits(std::uint32_t bits) {
  // 1. e2 from the bit pattern: the biased exponent, or the top set bit of a subnormal.
  const int biased = static_cast<int>((bits >> 23) & 0xFF);
  const std::uint32_t fraction = bits & 0x7FFFFF;
  const int e2 = biased != 0 ? biased - 127 : static_cast<int>(std::bit_width(fraction)) - 1 - 149;
  // 2. The decimal exponent estimate; >> on a negative value rounds toward minus infinity.
  int exponent = ((e2 * 19728) >> 16) + 1;
  // 3. t := |v| × 10^(18 - E), rounded to an integer.
  const Extended magnitude = WidenSingle(std::bit_cast<float>(bits & 0x7FFFFFFF));
  Extended t = RoundToInteger(ScaleByPowerOfTen(magnitude, 18 - exponent));
  std::uint64_t n = ToUInt64(t);
  // 4. One digit too many: divide once more; 5. and round again.
  if (n >= kTenTo18) {
    t = RoundToInteger(Divide(t, kPowersOfTen[1]));
    n = ToUInt64(t);
    ++exponent;
  }
  // 6. Round d1..d15 on d16 alone; a carry out of d1 leaves the single digit 1.
  std::uint64_t shown = n / 1000;
  if (n % 1000 >= 500) ++shown;
  if (shown == kTenTo15) {
    shown = kTenTo15 / 10;
    ++exponent;
  }
  // 7. Drop trailing zeros.
  ShownDigits result;
  result.exponent = exponent;
  WriteFifteenDigits(shown, result.digits);
  result.count = 15;
  while (result.digits[result.count - 1] == '0') --result.count;
  return result;
}

// Byte loops: the runs are short, shorter than a library call costs.
char* WriteDigits(char* out, const char* digits, int count) {
  for (int i = 0; i < count; ++i) *out++ = digits[i];
  return out;
}

char* WriteZeros(char* out, int count) {
  for (int i = 0; i < count; ++i) *out++ = '0';
  return out;
}

// Step 4: fixed notation for 10^-4 <= shown value < 10^15, scientific otherwise.
char* WriteNotation(char* out, const ShownDigits& s, char separator) {
  const int e = s.exponent;
  if (e >= 1 && e <= 15) {
    if (s.count <= e) return WriteZeros(WriteDigits(out, s.digits, s.count), e - s.count);
    out = WriteDigits(out, s.digits, e);
    *out++ = separator;
    return WriteDigits(out, s.digits + e, s.count - e);
  }
  if (e >= -3 && e <= 0) {
    *out++ = '0';
    *out++ = separator;
    return WriteDigits(WriteZeros(out, -e), s.digits, s.count);
  }
  *out++ = s.digits[0];
  if (s.count > 1) {
    *out++ = separator;
    out = WriteDigits(out, s.digits + 1, s.count - 1);
  }
  *out++ = 'E';
  int power = e - 1;
  if (power < 0) {
    *out++ = '-';
    power = -power;
  }
  // The power lies between 1 and 45 here.
  if (power >= 10) *out++ = static_cast<char>('0' + power / 10);
  *out++ = static_cast<char>('0' + power % 10);
  return out;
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
  // 3. and 4.
  char* end = out;
  if ((bits >> 31) != 0) *end++ = '-';
  end = WriteNotation(end, FindShownDigits(bits), separator);
  return static_cast<std::size_t>(end - out);
}

std::string NumberToText(float v, char separator) {
  char buffer[kMaxDisplayTextLength];
  return std::string(buffer, NumberToText(v, separator, buffer));
}

std::string NumberToText(float v) {
  return NumberToText(v, DecimalSeparator());
}

}  // namespace dentaku
