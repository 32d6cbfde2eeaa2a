#pragma once
// Runs of ASCII digits read a word (eight bytes) at a time; it knows nothing of the syntax
// of a number.

#include <algorithm>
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

// The words of one text: the eight bytes from any position up to its end, the first in
// the lowest byte of the word, zero bytes (no digit) past the end. It reads nothing outside
// the text; a text shorter than a word is read once.
class TextWords {
 public:
  explicit TextWords(std::string_view text)
      : text_(text), shortWord_(text.size() < 8 ? ShortWord(text) : 0) {}

  std::string_view Text() const { return text_; }

  std::uint64_t At(std::size_t i) const {
    const std::size_t left = text_.size() - i;
    if (left >= 8) return LoadBytes<8>(text_.data() + i);
    if (text_.size() < 8) return shortWord_ >> (8 * i);
    // The last word of the text, moved down; two shifts, as the whole word may go.
    const std::size_t half = 4 * (8 - left);
    return LoadBytes<8>(text_.data() + text_.size() - 8) >> half >> half;
  }

 private:
  // A text shorter than a word, from two loads that overlap in the middle.
  static std::uint64_t ShortWord(std::string_view text) {
    const char* p = text.data();
    const std::size_t n = text.size();
    if (n >= 4) return LoadBytes<4>(p) | LoadBytes<4>(p + n - 4) << (8 * (n - 4));
    if (n >= 2) return LoadBytes<2>(p) | LoadBytes<2>(p + n - 2) << (8 * (n - 2));
    return n == 1 ? LoadBytes<1>(p) : 0;
  }

  std::string_view text_;
  std::uint64_t shortWord_;
};

// How many of the word's bytes, from the first, are digits: 0 to 8. A byte x ^ 0x30 is a
// digit's value 0..9 exactly when neither its top bit is set nor its low seven bits plus
// 0x76 reach it (no carry crosses a byte: 0x7F + 0x76 < 0x100).
inline int LeadingDigitCount(std::uint64_t v) {
  const std::uint64_t x = v ^ 0x3030303030303030;
  const std::uint64_t notDigit =
      (((x & 0x7F7F7F7F7F7F7F7F) + 0x7676767676767676) | x) & 0x8080808080808080;
  return std::countr_zero(notDigit) / 8;
}

// The value of the word's first `count` bytes (0 to 8), all digits, the first the most
// significant. The digits go to the top of the word, zeros below them; then pairs, fours
// and the whole combine, each step one multiply: (v × (10 × 2^8 + 1)) >> 8 is
// v × 10 + (v >> 8), and so on. A borrow from the bytes after the digits only reaches bytes
// that the first shift drops, and a count of 0 drops them all.
inline std::uint64_t ValueOfLeadingDigits(std::uint64_t v, std::size_t count) {
  const std::size_t half = 4 * (8 - count);
  v = (v - 0x3030303030303030) << half << half;
  v = ((v * (10 * 0x100 + 1)) >> 8) & 0x00FF00FF00FF00FF;
  v = ((v * (100 * 0x10000 + 1)) >> 16) & 0x0000FFFF0000FFFF;
  return ((v * (10000 * 0x100000000 + 1)) >> 32) & 0xFFFFFFFF;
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

// The most digits whose value stays below 2^64 whatever they are.
inline constexpr std::size_t kExactDigits = 19;

// A run of digits: its length, and its value when it has kExactDigits or fewer.
struct DigitRun {
  std::size_t length = 0;
  std::uint64_t value = 0;
};

// The run of digits that starts at position i of the text, valued as it is scanned. The
// first two words are loaded together, as most runs end within them: the second load then
// waits for nothing.
inline DigitRun ReadDigitRun(const TextWords& words, std::size_t i) {
  const std::uint64_t first = words.At(i);
  const std::uint64_t second = words.At(std::min(i + 8, words.Text().size()));
  const auto count = static_cast<std::size_t>(LeadingDigitCount(first));
  DigitRun run{count, ValueOfLeadingDigits(first, count)};
  if (count != 8) return run;
  for (std::uint64_t word = second;; word = words.At(i + run.length)) {
    const auto more = static_cast<std::size_t>(LeadingDigitCount(word));
    run.value = run.value * kUInt64PowersOfTen[more] + ValueOfLeadingDigits(word, more);
    run.length += more;
    if (more != 8) return run;
  }
}

}  // namespace dentaku
