#pragma once
// Runs of ASCII digits read a word (eight bytes) at a time; it knows nothing of the syntax
// of a number.

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace dentaku {

// N bytes from p (N up to 8), the first in the lowest byte of the word.
template <std::size_t N>
std::uint64_t LoadBytes(const char* p) {
  std::uint64_t v = 0;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(&v, p, N);
  } else {
    for (std::size_t i = N; i-- > 0;) v = (v << 8) | static_cast<unsigned char>(p[i]);
  }
  return v;
}

// The eight bytes of `text` from position i (at most its size), the first in the lowest
// byte, zero bytes (no digit) past its end; it reads nothing outside the text.
inline std::uint64_t WordAt(std::string_view text, std::size_t i) {
  const char* p = text.data() + i;
  const std::size_t left = text.size() - i;
  if (left >= 8) return LoadBytes<8>(p);
  if (left == 0) return 0;
  if (text.size() >= 8) return LoadBytes<8>(text.data() + text.size() - 8) >> (8 * (8 - left));
  // A text shorter than a word: two loads that overlap in the middle.
  if (left >= 4) return LoadBytes<4>(p) | LoadBytes<4>(p + left - 4) << (8 * (left - 4));
  if (left >= 2) return LoadBytes<2>(p) | LoadBytes<2>(p + left - 2) << (8 * (left - 2));
  return LoadBytes<1>(p);
}

// How many of the word's bytes, from the first, are digits: 0 to 8. A byte x ^ 0x30 is a
// digit's value 0..9 exactly when neither its top bit is set nor its low seven bits plus
// 0x76 reach it (no carry crosses a byte: 0x7F + 0x76 < 0x100). The flags move to bits
// 0, 8, ..., 56 over a stop at bit 63, so a word of eight digits needs no branch.
inline int LeadingDigitCount(std::uint64_t v) {
  const std::uint64_t x = v ^ 0x3030303030303030;
  const std::uint64_t notDigit =
      (((x & 0x7F7F7F7F7F7F7F7F) + 0x7676767676767676) | x) & 0x8080808080808080;
  return std::countr_zero(notDigit) / 8;
}

// The length of the run of digits that starts at position i of the text.
inline std::size_t DigitRunLength(std::string_view text, std::size_t i) {
  std::size_t length = 0;
  for (;;) {
    const int count = LeadingDigitCount(WordAt(text, i + length));
    length += static_cast<std::size_t>(count);
    if (count != 8) return length;
  }
}

// The value of the word's first `count` bytes (1 to 8), all digits, the first the most
// significant. The digits go to the top of the word, zeros below them, then pairs, fours
// and the whole combine, each step a multiply and a shift; a borrow from the bytes after
// the digits only reaches bytes that the shift drops.
inline std::uint64_t ValueOfLeadingDigits(std::uint64_t v, std::size_t count) {
  v = (v - 0x3030303030303030) << (8 * (8 - count));
  v = (v * 10 + (v >> 8)) & 0x00FF00FF00FF00FF;
  v = (v * 100 + (v >> 16)) & 0x0000FFFF0000FFFF;
  return (v * 10000 + (v >> 32)) & 0x00000000FFFFFFFF;
}

// 10^n for n below 20, every power that fits in 64 bits.
inline constexpr std::array<std::uint64_t, 20> kUInt64PowersOfTen = [] {
  std::array<std::uint64_t, 20> powers{};
  std::uint64_t p = 1;
  for (std::uint64_t& entry : powers) {
    entry = p;
    p *= 10;
  }
  return powers;
}();

}  // namespace dentaku
