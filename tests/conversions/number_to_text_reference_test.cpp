// NumberToText against the step-by-step reference: every exponent of a single, each with
// chosen significands, so that each scaling the display uses and each notation is met.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "calculator/number_to_text.h"
#include "conversion_test_support.h"
#include "reference_conversions.h"

namespace dentaku {
namespace {

using testing::ReferenceText;
using testing::Single;

// The 23 fraction bits: edges, single bits and their neighbours (which give the subnormals
// every width), alternating patterns, and a fixed random sample.
std::vector<std::uint32_t> ChosenFractions() {
  std::vector<std::uint32_t> fractions = {0, 0x7FFFFF, 0x7FFFFE, 0x555555, 0x2AAAAA, 0x7FF000};
  for (std::uint32_t bit = 0; bit < 23; ++bit) {
    fractions.push_back(1u << bit);
    fractions.push_back((1u << bit) - 1);
    fractions.push_back((1u << bit) + 1);
  }
  std::mt19937 random(19728);
  for (int i = 0; i < 400; ++i) fractions.push_back(random() & 0x7FFFFF);
  return fractions;
}

TEST(NumberToTextReference, EveryExponentWithChosenSignificands) {
  int failures = 0, index = 0;
  for (const std::uint32_t fraction : ChosenFractions()) {
    for (std::uint32_t field = 0; field < 0xFF; ++field, ++index) {
      const std::uint32_t bits = (index % 2 == 0 ? 0 : 0x80000000u) | field << 23 | fraction;
      const char separator = index % 3 == 0 ? ',' : '.';
      const std::string expected = ReferenceText(Single(bits), separator);
      const std::string shown = NumberToText(Single(bits), separator);
      if (shown != expected && ++failures <= 20)
        ADD_FAILURE() << std::hex << bits << ": " << shown << ", not " << expected;
    }
  }
  EXPECT_EQ(failures, 0);
}

// The raw form writes whole words past the text: within the room, never beyond it.
TEST(NumberToTextReference, StaysWithinItsRoom) {
  for (const std::uint32_t bits : {0x00000001u, 0xB901725Bu, 0x3F800000u, 0x7F7FFFFFu}) {
    char room[kMaxDisplayTextLength + 8];
    std::fill(std::begin(room), std::end(room), '#');
    const std::size_t length = NumberToText(Single(bits), '.', room);
    EXPECT_EQ(std::string(room, length), ReferenceText(Single(bits), '.'));
    for (std::size_t i = kMaxDisplayTextLength; i < sizeof room; ++i) EXPECT_EQ(room[i], '#');
  }
}

}  // namespace
}  // namespace dentaku
