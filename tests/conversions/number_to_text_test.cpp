#include "calculator/number_to_text.h"

#include <gtest/gtest.h>

#include <string>

#include "calculator/decimal_separator.h"
#include "calculator/text_to_number.h"
#include "conversion_test_support.h"

namespace dentaku {
namespace {

using testing::Bits;
using testing::Single;
using testing::StoredBits;

// The worked examples: an entry (or a quotient), the single stored for it, and its text.
struct WorkedExample {
  const char* entry;
  std::uint32_t stored;
  const char* shown;
};

constexpr WorkedExample kWorkedExamples[] = {
    {"0", 0x00000000, "0"},
    {"-0", 0x80000000, "0"},
    {"1", 0x3F800000, "1"},
    {"-2.5", 0xC0200000, "-2.5"},
    {"0.5", 0x3F000000, "0.5"},
    {"100", 0x42C80000, "100"},
    {"0.1", 0x3DCCCCCD, "0.100000001490116"},
    {"0.2", 0x3E4CCCCD, "0.200000002980232"},
    {"123456789", 0x4CEB79A3, "123456792"},
    {"16777217", 0x4B800000, "16777216"},
    {"1234.5678", 0x449A522B, "1234.56774902344"},
    {"99999.99", 0x47C34FFF, "99999.9921875"},
    {"1e10", 0x501502F9, "10000000000"},
    {"123456789012345", 0x56E0910C, "123456788103168"},
    {"1e15", 0x58635FA9, "999999986991104"},
    {"9007199254740992", 0x5A000000, "9.00719925474099E15"},
    {"1e16", 0x5A0E1BCA, "1.00000002725642E16"},
    {"3.4028235e38", 0x7F7FFFFF, "3.40282346638529E38"},
    {"0.001", 0x3A83126F, "0.00100000004749745"},
    {"0.00011", 0x38E6AFCD, "0.000110000000859145"},
    {"-0.00012345", 0xB901725B, "-0.000123449994134717"},
    {"0.0001", 0x38D1B717, "9.99999974737875E-5"},
    {"1e-5", 0x3727C5AC, "9.99999974737875E-6"},
    {"1.5e-5", 0x377BA882, "1.49999996210681E-5"},
    {"1.17549435e-38", 0x00800000, "1.17549435082229E-38"},
    {"1e-40", 0x000116C2, "9.99994610111476E-41"},
    {"1e-45", 0x00000001, "1.40129846432482E-45"},
    {"4095.999755859375", 0x457FFFFF, "4095.99975585938"},
    {"17360189865011449954304", 0x646B4642, "1.73601898650115E22"},
    {"6.614394806092605e-6", 0x36DDF138, "6.61439480609261E-6"},
    // The quotients 1 ÷ 3, 2 ÷ 3 and 10 ÷ 3 as stored.
    {nullptr, 0x3EAAAAAB, "0.333333343267441"},
    {nullptr, 0x3F2AAAAB, "0.666666686534882"},
    {nullptr, 0x40555555, "3.33333325386047"},
};

TEST(WorkedExamples, EntryIsStoredAndShown) {
  for (const auto& [entry, stored, shown] : kWorkedExamples) {
    SCOPED_TRACE(shown);
    if (entry != nullptr) {
      EXPECT_EQ(StoredBits(TextToNumber(entry, '.')), stored) << entry;
    }
    EXPECT_EQ(NumberToText(Single(stored), '.'), shown);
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
  for (const auto& [bits, shown, exactRounding] : cases) {
    EXPECT_EQ(NumberToText(Single(bits), '.'), shown);
    EXPECT_NE(NumberToText(Single(bits), '.'), exactRounding);
  }
}

TEST(NumberToTextLength, LongestTexts) {
  for (const std::uint32_t bits : {0xB901725Bu, 0x80000001u}) {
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
  SetDecimalSeparator(',');
  EXPECT_EQ(NumberToText(0.5f), "0,5");
  SetDecimalSeparator('.');
  EXPECT_EQ(NumberToText(0.5f), "0.5");
}

}  // namespace
}  // namespace dentaku
