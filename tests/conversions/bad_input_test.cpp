#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "calculator/failures.h"
#include "calculator/text_to_number.h"
#include "conversion_test_support.h"
#include "guarded_text.h"

namespace dentaku {
namespace {

using testing::RefusalOf;

constexpr std::size_t k16MiB = std::size_t{16} << 20;

// Accepted texts must be finite; refused ones carry the whole text.
void ExpectValueOrRefusal(const std::string& text) {
  try {
    EXPECT_TRUE(IsFinite(TextToNumber(text, '.')));
  } catch (const EConvertError& e) {
    EXPECT_TRUE(e.Message() == RefusalOf(text));
  }
}

std::string RandomBytes(std::size_t size, std::uint32_t seed) {
  std::mt19937 random(seed);
  std::string text(size, '\0');
  for (char& c : text) c = static_cast<char>(random());
  return text;
}

// Huge texts of every kind give a value or the refusal; fraction digits count towards the
// accumulation, so 1 followed by millions of zeros overflows wherever the separator is.
TEST(BadInput, SixteenMebibytes) {
  const std::string digits(k16MiB, '7');
  const std::string zeros(k16MiB, '0');
  const std::string blanks(k16MiB, ' ');
  EXPECT_THROW(TextToNumber(digits, '.'), EConvertError);
  EXPECT_THROW(TextToNumber(blanks, '.'), EConvertError);
  EXPECT_EQ(TextToNumber(zeros, '.'), Extended{});
  // Millions of fraction digits: k far below -5120 scales to zero.
  EXPECT_EQ(TextToNumber("0." + zeros + "1", '.'), Extended{});
  EXPECT_THROW(TextToNumber("1." + zeros, '.'), EConvertError);
  EXPECT_EQ(TextToNumber(blanks + "1" + blanks, '.'), TextToNumber("1", '.'));
  for (const std::string& text :
       {digits, blanks, RandomBytes(k16MiB, 1), digits + "x", "." + digits, digits + "e-4999",
        blanks + "-" + digits + "e" + digits, std::string(k16MiB, 'e'), std::string(k16MiB, '.')})
    ExpectValueOrRefusal(text);
}

// ':' follows '9' and '/' precedes '0': neither is a digit, wherever a digit could stand.
TEST(BadInput, BytesBesideTheDigitsAreRefused) {
  for (const char* text : {"1E:", "1E/", "1E+:", "1E1:", "1E:1", "1:", ":1", "1./", "/"})
    EXPECT_THROW(TextToNumber(text, '.'), EConvertError) << text;
}

// The value's bits or the refusal's message; any other exception goes on to the test.
std::string Outcome(std::string_view text) {
  try {
    const Extended value = TextToNumber(text, '.');
    return std::to_string(value.signExponent) + ":" + std::to_string(value.significand);
  } catch (const EConvertError& e) {
    return e.Message();
  }
}

// A view reads as its own bytes alone, whatever follows them in memory: the rest of its
// string, or a page that may not be read.
TEST(BadInput, ViewReadsNothingPastItsEnd) {
  for (const std::string_view whole : {"   5", "  -7", "12.5e+3", "1e5 ", "+.5"}) {
    for (std::size_t n = 0; n < whole.size(); ++n) {
      const std::string_view cut = whole.substr(0, n);
      const std::string alone(cut);
      EXPECT_EQ(Outcome(cut), Outcome(alone)) << "cut from '" << whole << "'";
      const testing::GuardedText<char> guarded(cut, testing::Guard::After);
      EXPECT_EQ(Outcome(guarded.View()), Outcome(alone));
    }
  }
}

TEST(BadInput, ShortRandomTexts) {
  // Drawn from the bytes that mean something in a number, and a few that do not.
  constexpr char kAlphabet[] = "0123456789 +-.eE,\t\xE3x";
  std::mt19937 random(7);
  for (int i = 0; i < 20000; ++i) {
    std::string text(random() % 12, ' ');
    for (char& c : text) c = kAlphabet[random() % (sizeof kAlphabet - 1)];
    ExpectValueOrRefusal(text);
  }
}

}  // namespace
}  // namespace dentaku
