/*
 * Checks TextToNumber against exact extended values, each written as a sign-and-exponent field and
 * a significand, and checks each refused text against the message that RefusalOf gives for it. The
 * tests cover blanks, signs and the separator, digit accumulation around 2^64, exponent digits,
 * the limits of the extended range, the singles stored for given texts, and a separator passed
 * explicitly or set process-wide. The last test changes the process-wide separator and then sets
 * it back to '.'.
 */
#include "calculator/text_to_number.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculator/decimal_separator.h"
#include "conversion_test_support.h"

namespace dentaku {
namespace {

using testing::RefusalOf;
using testing::StoredBits;

struct Accepted {
  std::string text;
  Extended value;
};

// Both fields are compared bit for bit, so a zero and a negative zero count as different values.
void ExpectAccepted(const std::vector<Accepted>& cases, char separator) {
  for (const auto& [text, value] : cases) {
    SCOPED_TRACE("text '" + text + "'");
    try {
      const Extended got = TextToNumber(text, separator);
      EXPECT_EQ(got.signExponent, value.signExponent);
      EXPECT_EQ(got.significand, value.significand);
    } catch (const EConvertError& e) {
      ADD_FAILURE() << "refused: " << e.Message();
    }
  }
}

// Only an EConvertError counts as a refusal, and its message must equal RefusalOf(text) exactly.
void ExpectRefused(const std::vector<std::string>& texts, char separator) {
  for (const std::string& text : texts) {
    SCOPED_TRACE("text '" + text + "'");
    try {
      TextToNumber(text, separator);
      ADD_FAILURE() << "accepted";
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), RefusalOf(text));
    }
  }
}

// The top bit of signExponent is the sign, so 0x8000 with a zero significand is negative zero.
constexpr Extended kZero{0x0000, 0};
constexpr Extended kNegativeZero{0x8000, 0};
// The significand's top bit is the explicit integer bit: 0x3FFF means 2^0 and 0x8000000000000000
// means 1.0, so the value is 1.
constexpr Extended kOne{0x3FFF, 0x8000000000000000};
constexpr Extended kHalf{0x3FFE, 0x8000000000000000};
// 0x4002 means 2^3 and 0xC000000000000000 means 1.5, so the value is 12.
constexpr Extended kTwelve{0x4002, 0xC000000000000000};
constexpr Extended kFive{0x4001, 0xA000000000000000};
constexpr Extended kOneAndHalf{0x3FFF, 0xC000000000000000};
// 0x400F means 2^15 and 0xC350000000000000 means 50000/32768, so the value is 100000.
constexpr Extended kTenTo5{0x400F, 0xC350000000000000};
// 1/10 rounded once (nearest, ties to even).
constexpr Extended kTenth{0x3FFB, 0xCCCCCCCCCCCCCCCD};
// 10^500 and 11 × 10^4931 through the three scaling products.
constexpr Extended kTenTo500{0x467B, 0xF9B2FF649B8695D7};
constexpr Extended kElevenTenTo4931{0x7FFE, 0xECB12AED7F5875E1};
// 10^4932, accumulated digit by digit and through the scaling alike.
constexpr Extended kTenTo4932{0x7FFE, 0xD72CB2A95C7EF6CD};

TEST(TextToNumberSyntax, BlanksSignsAndSeparator) {
  ExpectAccepted({{"12", kTwelve},
                  {" 12 ", kTwelve},
                  {"   12", kTwelve},
                  {"+5", kFive},
                  {"5.", kFive},
                  {".5", kHalf},
                  {"+.5", kHalf},
                  {"-.5", Negate(kHalf)},
                  {".", kZero},
                  {".e5", kZero},
                  {"-.", kNegativeZero},
                  {"-0", kNegativeZero},
                  {"+0", kZero},
                  {"0012.000", kTwelve},
                  {"1.5 ", kOneAndHalf},
                  {"0.1", kTenth}},
                 '.');
}

TEST(TextToNumberSyntax, RefusedForms) {
  // With '.' as the separator a comma is a foreign byte, and tab and newline do not count as
  // blanks. The last text holds a zero byte, built with an explicit length so that the string is
  // not cut at the zero.
  ExpectRefused({"",
                 " ",
                 "    ",
                 "+",
                 "-",
                 "+-1",
                 "--1",
                 "e5",
                 "+ 1",
                 "- 1",
                 "1 2",
                 "1 e5",
                 "1e 5",
                 "1e+ 5",
                 "1.5.",
                 "1..5",
                 "0x10",
                 "12abc",
                 "abc",
                 "1,000",
                 "\t12",
                 "12\t",
                 "12\n",
                 "INF",
                 "NAN",
                 "1e5.",
                 "1e5e",
                 "\xEF\xBC\x91\xEF\xBC\x92",  // full-width digits
                 "\xE3\x80\x80"
                 "12",  // full-width blank
                 std::string("1\0", 2)},
                '.');
}

TEST(TextToNumberSyntax, MessageKeepsTheTextWhole) {
  // A text of 100000 digits and texts with printf-style specifiers must still appear unchanged in
  // the refusal message.
  const std::string longText = " " + std::string(100000, '9') + "x ";
  ExpectRefused({" abc", "abc ", "100%s%d", "'", longText}, '.');
}

// Where the exact integer accumulation hands over to the rounded one, and digit runs
// around the eight-byte blocks in which they are scanned.
TEST(TextToNumberDigits, AccumulationAroundTwoToThe64) {
  // 2^64 − 1 fits the 64-bit significand exactly: the exponent is 0x403E (2^63) and every
  // significand bit is one. 2^64 moves the exponent to 0x403F.
  ExpectAccepted({{"18446744073709551615", {0x403E, 0xFFFFFFFFFFFFFFFF}},
                  {"18446744073709551616", {0x403F, 0x8000000000000000}},
                  // 2^64 + 1 and 2^64 + 3 are ties: to the even significand.
                  {"18446744073709551617", {0x403F, 0x8000000000000000}},
                  {"18446744073709551619", {0x403F, 0x8000000000000002}},
                  {"1844674407370955161.9", {0x403B, 0xCCCCCCCCCCCCCCD0}},
                  {"0000000000000000000000000012", kTwelve},
                  {"12345678", {0x4016, 0xBC614E0000000000}},
                  {"1234567.8e1", {0x4016, 0xBC614E0000000000}},
                  {"00000000.5", kHalf},
                  {"0.50000000", kHalf}},
                 '.');
  // Each run of digits is ended by a byte that is not a digit, placed inside or just after an
  // eight-byte block. ':' is the byte that follows '9' in ASCII.
  ExpectRefused({"1234567x", "12345678x", "123456789x", "1234567890123456x", "12345678.1234567x",
                 "1234567¸", "12345678 9", "1234567:"},
                '.');
}

// A letter or sign with no digits after it gives exponent zero, and leading zeros in the exponent
// do not change its value.
TEST(TextToNumberExponent, DigitsAndSigns) {
  ExpectAccepted({{"1e", kOne},
                  {"1E+", kOne},
                  {"1e-", kOne},
                  {"1E+05", kTenTo5},
                  {"1e0000000005", kTenTo5},
                  {"100000e-0", kTenTo5},
                  {"1e-1", kTenth},
                  {".1e0", kTenth},
                  {"1E500", kTenTo500},
                  {"1e-4999", kZero},
                  {"-1e-4999", kNegativeZero},
                  {"0e4999", kZero}},
                 '.');
}

// 1E4999 is refused because the value overflows, while 0e4999 is accepted above. From 5000 on, the
// exponent is refused even for zero.
TEST(TextToNumberExponent, FromFiveThousandOneDigitIsLeftOver) {
  ExpectRefused({"1E4999", "1e4999e", "1E5000", "1e-5000", "1e50000", "0e5000", "1e-00005000"},
                '.');
}

TEST(TextToNumberRange, ExtendedLimits) {
  // 0x7FFE is the largest exponent field among the expected finite values. 10^4932 comes out the
  // same whether it is written as digits or as an exponent.
  ExpectAccepted({{"1.1e4932", kElevenTenTo4931},
                  {"1" + std::string(4932, '0'), kTenTo4932},
                  {"1e4932", kTenTo4932},
                  {"0." + std::string(200, '0') + "1", {0x3D63, 0x9CC3A6EEC6311A63}}},
                 '.');
  // Fraction digits accumulate too, and an overflowing accumulation stays refused even
  // where the scaling would bring it back into range.
  ExpectRefused({"1.2e4932", "-1.2e4932", "1" + std::string(4933, '0'),
                 "1" + std::string(4933, '0') + "e-4999",
                 "1" + std::string(4932, '0') + "." + std::string(5000, '0')},
                '.');
}

// StoredBits gives an empty optional where the value overflows a single. The smallest subnormal is
// about 1.4013e-45, so 7e-46 lies below half of it and rounds to zero, while 7.1e-46 lies above
// half and rounds to the subnormal.
TEST(TextToNumberRange, StoredSingles) {
  const struct {
    std::string text;
    std::optional<std::uint32_t> stored;
  } cases[] = {
      // Just above the halfway point between 1 and its successor, but its extended value
      // is that point exactly: ties to even gives 1.
      {"1.00000005960464477539063", 0x3F800000},
      {"1.0000000596046447753906250001", 0x3F800000},
      {"1.0000000596046448", 0x3F800001},
      {"1.0000000596046447", 0x3F800000},
      {"3.4028235e38", 0x7F7FFFFF},
      {"3.4028236e38", std::nullopt},
      {"1e39", std::nullopt},
      {"1E500", std::nullopt},
      {"1e-50", 0x00000000},
      {"-1e-50", 0x80000000},
      {"0." + std::string(200, '0') + "1", 0x00000000},
      {"1e-45", 0x00000001},
      {"1.40129846432482E-45", 0x00000001},
      {"7e-46", 0x00000000},
      {"7.1e-46", 0x00000001},
  };
  for (const auto& [text, stored] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(StoredBits(TextToNumber(text, '.')), stored);
  }
}

TEST(TextToNumberSeparator, CommaInPlaceOfPoint) {
  ExpectAccepted({{"1,5", kOneAndHalf}, {",5", kHalf}, {"-,", kNegativeZero}, {"0,1", kTenth}},
                 ',');
  ExpectRefused({"1.5", ".5", "1,5,", "1,000,000"}, ',');
}

TEST(TextToNumberSeparator, ProcessWideSeparatorIsReadAtEachCall) {
  // The one-argument TextToNumber reads the process-wide separator at each call. Setting it back
  // to '.' afterwards keeps other tests from depending on the order in which they run.
  SetDecimalSeparator(',');
  EXPECT_EQ(TextToNumber("1,5"), kOneAndHalf);
  EXPECT_THROW(TextToNumber("1.5"), EConvertError);
  SetDecimalSeparator('.');
  EXPECT_EQ(TextToNumber("1.5"), kOneAndHalf);
}

}  // namespace
}  // namespace dentaku
