/*
 * Checks NumberToText against the examples in the conformance case file stored_and_shown.txt, and
 * against fixed bit patterns. The patterns cover zeros, infinities and NaNs, both sides of the
 * fixed-notation limits, last digits that differ from exact rounding, the longest texts, and the
 * comma separator. Examples that carry an entry also check the Extended value that TextToNumber
 * makes and the single it narrows to.
 */
#include "calculator/number_to_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "calculator/decimal_separator.h"
#include "calculator/text_to_number.h"
#include "conversion_test_support.h"
#include "printers.h"
#include "stored_and_shown_reader.h"

namespace dentaku {
namespace {

using testing::Bits;
using testing::Single;
using testing::StoredBits;

// The examples of the conformance case file stored_and_shown.txt, read directly.
std::vector<testing::StoredAndShown> ReadStoredAndShown() {
  std::ifstream in(DENTAKU_STORED_AND_SHOWN_CASES, std::ios::binary);
  EXPECT_TRUE(in.is_open()) << "cannot read " << DENTAKU_STORED_AND_SHOWN_CASES;
  testing::StoredAndShownReader reader;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    // A CR LF file reads the same as an LF file, just as the conformance runner reads it.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    // The reader takes the lines in order. A line it rejects is reported with its number, and
    // reading goes on with the next line.
    if (!reader.Take(line, number))
      ADD_FAILURE() << "stored_and_shown.txt:" << number << ": " << line;
  }
  EXPECT_TRUE(reader.Complete()) << "a request without its response, or a parse without its show";
  EXPECT_FALSE(reader.Examples().empty());
  return reader.Examples();
}

TEST(StoredAndShown, EntryIsStoredAndShown) {
  for (const testing::StoredAndShown& example : ReadStoredAndShown()) {
    SCOPED_TRACE(::testing::Message() << "stored_and_shown.txt:" << example.line);
    // An example without an entry checks only how its stored single is shown.
    if (example.entry) {
      const Extended value = TextToNumber(*example.entry, '.');
      EXPECT_EQ(value, example.value) << *example.entry;
      EXPECT_EQ(StoredBits(value), example.stored) << *example.entry;
    }
    // The text comes from the stored single, not from the wider Extended value.
    EXPECT_EQ(NumberToText(Single(example.stored), '.'), example.shown);
  }
}

TEST(NumberToTextSpecialValues, ZerosInfinitiesAndNaNs) {
  const struct {
    std::uint32_t bits;
    const char* shown;
  } cases[] = {
      {0x00000000, "0"},
      {0x80000000, "0"},
      {0x7F800000, "INF"},
      {0xFF800000, "-INF"},
      {0x7FC00000, "NAN"},
      {0xFFC00000, "NAN"},
      {0x7F800001, "NAN"},
      {0xFFFFFFFF, "NAN"},
      {0x00000001, "1.40129846432482E-45"},
      {0x80000001, "-1.40129846432482E-45"},
      {0x007FFFFF, "1.17549421069244E-38"},
      {0xFF7FFFFF, "-3.40282346638529E38"},
  };
  for (const auto& [bits, shown] : cases) EXPECT_EQ(NumberToText(Single(bits), '.'), shown);
}

// The switch between fixed and scientific notation, from both sides of each limit:
// the neighbours of the singles nearest 10^15 and 10^-4.
TEST(NumberToTextNotation, LimitsOfFixedNotation) {
  const struct {
    std::uint32_t bits;
    const char* shown;
  } cases[] = {
      {0x58635FA9, "999999986991104"},      {0x58635FAA, "1.00000005409997E15"},
      {0x5A000000, "9.00719925474099E15"},  {0x56B5E621, "100000000376832"},
      {0x38D1B717, "9.99999974737875E-5"},  {0x38D1B718, "0.000100000004749745"},
      {0x38D1B716, "9.99999901978299E-5"},  {0x38E6AFCD, "0.000110000000859145"},
      {0x3A83126F, "0.00100000004749745"},  {0x47F12000, "123456"},
      {0xE0AD78EC, "-1.00000002004088E20"}, {0x2EDBE6FF, "1.00000001335143E-10"},
  };
  for (const auto& [bits, shown] : cases) EXPECT_EQ(NumberToText(Single(bits), '.'), shown);
}

// Digits where an exact decimal conversion would show others.
TEST(NumberToTextDigits, ExtendedStepsDecideTheLastDigit) {
  const struct {
    std::uint32_t bits;
    const char* shown;
    const char* exactRounding;
  } cases[] = {
      {0x646B4642, "1.73601898650115E22", "1.73601898650114E22"},
      {0x36DDF138, "6.61439480609261E-6", "6.6143948060926E-6"},
  };
  // The expected digits come from the calculator's own extended steps, so matching an exact
  // decimal conversion here counts as a failure.
  for (const auto& [bits, shown, exactRounding] : cases) {
    EXPECT_EQ(NumberToText(Single(bits), '.'), shown);
    EXPECT_NE(NumberToText(Single(bits), '.'), exactRounding);
  }
}

TEST(NumberToTextLength, LongestTexts) {
  for (const std::uint32_t bits : {0xB901725Bu, 0x80000001u}) {
    // The buffer has exactly the maximum length with no spare room, and these two singles give
    // texts that fill it.
    char buffer[kMaxDisplayTextLength];
    const std::size_t length = NumberToText(Single(bits), '.', buffer);
    EXPECT_EQ(length, kMaxDisplayTextLength);
    EXPECT_EQ(std::string(buffer, length), NumberToText(Single(bits), '.'));
  }
}

TEST(NumberToTextSeparator, CommaInPlaceOfPoint) {
  EXPECT_EQ(NumberToText(Single(0x3DCCCCCD), ','), "0,100000001490116");
  EXPECT_EQ(NumberToText(Single(0x5A000000), ','), "9,00719925474099E15");
  EXPECT_EQ(NumberToText(-2.5f, ','), "-2,5");
  EXPECT_EQ(StoredBits(TextToNumber("0,1", ',')), 0x3DCCCCCDu);
  // The one-argument form reads the process-wide separator, which is set back to the point so that
  // later tests see '.'.
  SetDecimalSeparator(',');
  EXPECT_EQ(NumberToText(0.5f), "0,5");
  SetDecimalSeparator('.');
  EXPECT_EQ(NumberToText(0.5f), "0.5");
}

}  // namespace
}  // namespace dentaku
