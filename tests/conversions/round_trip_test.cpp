/*
 * Checks that the display text of each sampled finite single reads back through TextToNumber as
 * exactly that single. SampleOfPatterns builds the bit patterns, ReadBack converts each one to
 * text and back and returns an empty string on success or a short description of the failure, and
 * the first test counts failures across the whole sample. The second test runs a few patterns with
 * ',' as the separator.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "calculator/failures.h"
#include "calculator/number_to_text.h"
#include "calculator/text_to_number.h"
#include "conversion_test_support.h"

namespace dentaku {
namespace {

using testing::Single;
using testing::StoredBits;

// Every 4099th pattern, every power of two (both signs) and the neighbours of the
// subnormal/normal boundary, of the largest finite single and of both zeros.
std::vector<std::uint32_t> SampleOfPatterns() {
  std::vector<std::uint32_t> sample;
  // The counter is 64-bit because bits < 2^32 is always true for a uint32_t, so a 32-bit counter
  // would wrap instead of ending the loop.
  for (std::uint64_t bits = 0; bits < (std::uint64_t{1} << 32); bits += 4099)
    sample.push_back(static_cast<std::uint32_t>(bits));
  for (std::uint32_t sign : {0u, 0x80000000u}) {
    for (std::uint32_t exponent = 1; exponent < 255; ++exponent)
      sample.push_back(sign | exponent << 23);
    for (std::uint32_t bit = 0; bit < 23; ++bit) sample.push_back(sign | 1u << bit);
    for (std::uint32_t bits : {0x00000000u, 0x00000001u, 0x00000002u, 0x007FFFFEu, 0x007FFFFFu,
                               0x00800000u, 0x00800001u, 0x7F7FFFFEu, 0x7F7FFFFFu})
      sample.push_back(sign | bits);
  }
  return sample;
}

std::string ReadBack(std::uint32_t bits, char separator) {
  const std::string text = NumberToText(Single(bits), separator);
  try {
    const std::optional<std::uint32_t> back = StoredBits(TextToNumber(text, separator));
    // The test expects negative zero, 0x80000000, to read back as the positive zero pattern.
    const std::uint32_t expected = bits == 0x80000000 ? 0 : bits;
    if (back == expected) return {};
    return text + (back ? " reads back as another single" : " overflows");
  } catch (const EConvertError&) {
    return text + " is refused";
  }
}

TEST(RoundTrip, EveryShownTextReadsBackAsItsSingle) {
  int failures = 0;
  for (const std::uint32_t bits : SampleOfPatterns()) {
    // Patterns whose exponent bits are all ones are infinities and NaNs, which are skipped because
    // they have no finite text to read back.
    if ((bits & 0x7F800000) == 0x7F800000) continue;
    const std::string failure = ReadBack(bits, '.');
    // Every failure is counted, but only the first 20 are reported.
    if (!failure.empty() && ++failures <= 20) ADD_FAILURE() << std::hex << bits << ": " << failure;
  }
  EXPECT_EQ(failures, 0);
}

TEST(RoundTrip, WithCommaSeparator) {
  for (const std::uint32_t bits : {0x3DCCCCCDu, 0x5A000000u, 0x80000001u, 0xB901725Bu})
    EXPECT_EQ(ReadBack(bits, ','), "") << std::hex << bits;
}

}  // namespace
}  // namespace dentaku
