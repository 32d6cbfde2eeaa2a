// The word-at-a-time digit helpers against byte-by-byte reading: every byte value in every
// position of a word, every length and position of a short text, and the borrow that the
// bytes after a run can cause.
#include "digit_runs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

namespace dentaku {
namespace {

TEST(DigitRuns, EveryByteInEveryPositionEndsARunOrNot) {
  for (std::size_t position = 0; position < 8; ++position) {
    for (int byte = 0; byte < 256; ++byte) {
      std::string text = "12345678";
      text[position] = static_cast<char>(byte);
      const bool digit = byte >= '0' && byte <= '9';
      EXPECT_EQ(LeadingDigitCount(TextWords(text).At(0)), digit ? 8 : static_cast<int>(position))
          << byte;
    }
  }
}

TEST(DigitRuns, WordsAndRunsReadNothingPastTheText) {
  const std::string backing = "9876543210-98765432109876";
  for (std::size_t size = 0; size <= backing.size(); ++size) {
    // A view of a prefix: the bytes after it are digits too, and must not be seen.
    const std::string_view text(backing.data(), size);
    for (std::size_t i = 0; i <= size; ++i) {
      std::uint64_t expected = 0;
      for (std::size_t j = 0; j < 8 && i + j < size; ++j)
        expected |= std::uint64_t{static_cast<unsigned char>(text[i + j])} << (8 * j);
      ASSERT_EQ(TextWords(text).At(i), expected) << size << " " << i;
      std::size_t run = 0;
      while (i + run < size && text[i + run] >= '0' && text[i + run] <= '9') ++run;
      const DigitRun read = ReadDigitRun(TextWords(text), i);
      ASSERT_EQ(read.length, run) << size << " " << i;
      if (run <= kExactDigits) {
        ASSERT_EQ(read.value, run == 0 ? 0 : std::stoull(std::string(text.substr(i, run))));
      }
    }
  }
}

TEST(DigitRuns, ValueOfLeadingDigitsWhateverFollows) {
  std::mt19937 random(8);
  for (int n = 0; n < 20000; ++n) {
    std::string text;
    for (int i = 0; i < 8; ++i) text += static_cast<char>('0' + random() % 10);
    const std::size_t count = random() % 9;
    // Bytes below '0' after the run borrow in the subtraction; above '9' they do not.
    for (std::size_t i = count; i < 8; ++i) text[i] = n % 2 == 0 ? '\0' : '~';
    const std::uint64_t expected = count == 0 ? 0 : std::stoull(text.substr(0, count));
    EXPECT_EQ(ValueOfLeadingDigits(TextWords(text).At(0), count), expected) << text;
  }
}

}  // namespace
}  // namespace dentaku
