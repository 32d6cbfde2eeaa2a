#pragma once
// Eight ASCII digits at a time, for the long digit runs of entry texts; it knows nothing
// of the syntax of a number.

#include <bit>
#include <cstdint>
#include <cstring>

namespace dentaku {

inline constexpr bool kEightDigitsAtATime = std::endian::native == std::endian::little;

inline std::uint64_t LoadEight(const char* p) {
  std::uint64_t v;
  std::memcpy(&v, p, 8);
  return v;
}

// Each byte 0x30..0x39: the high nibble is 3, and adding 6 keeps it 3.
inline bool AreEightDigits(std::uint64_t v) {
  return ((v & 0xF0F0F0F0F0F0F0F0) | (((v + 0x0606060606060606) & 0xF0F0F0F0F0F0F0F0) >> 4)) ==
         0x3333333333333333;
}

// The value of eight digits, the first byte the most significant: pairs, then fours,
// then the whole, each a multiply and a shift.
inline std::uint32_t ValueOfEight(std::uint64_t v) {
  v -= 0x3030303030303030;
  v = (v * 10 + (v >> 8)) & 0x00FF00FF00FF00FF;
  v = (v * 100 + (v >> 16)) & 0x0000FFFF0000FFFF;
  v = (v * 10000 + (v >> 32)) & 0x00000000FFFFFFFF;
  return static_cast<std::uint32_t>(v);
}

}  // namespace dentaku
