// TextToNumber against the step-by-step reference on whole families of texts: every short
// entry of up to three digits with every separator position and a range of exponents,
// display-like texts with every exponent they take, every short tail after the exponent
// letter, and the edges where the exact integer shortcut hands over to the general path.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "calculator/failures.h"
#include "calculator/text_to_number.h"
#include "reference_conversions.h"

namespace dentaku {
namespace {

using testing::ReferenceParts;
using testing::ReferenceValue;

// A text from its digits, the separator after `point` of them (none when point is
// npos) and the exponent written out (none when empty).
struct Entry {
  bool negative;
  std::string digits;
  std::size_t point;
  std::string exponent;
};

class Checker {
 public:
  void Check(const Entry& e, char separator) {
    std::string text = e.negative ? "-" : "";
    std::int64_t fraction = 0;
    if (e.point == std::string::npos) {
      text += e.digits;
    } else {
      text += e.digits.substr(0, e.point) + separator + e.digits.substr(e.point);
      fraction = static_cast<std::int64_t>(e.digits.size() - e.point);
    }
    if (!e.exponent.empty()) text += "e" + e.exponent;
    const std::int64_t x = e.exponent.empty() ? 0 : std::stoll(e.exponent);
    Expect(text, separator, ReferenceValue({e.negative, e.digits, x - fraction}));
  }

  // The text is read from a longer buffer whose next bytes are digits, so that a look
  // past its end would change the result.
  void Expect(const std::string& text, char separator, std::optional<Extended> expected) {
    const std::string backing = text + "99";
    std::optional<Extended> got;
    try {
      got = TextToNumber(std::string_view(backing).substr(0, text.size()), separator);
    } catch (const EConvertError&) {
    }
    if (got != expected && ++failures_ <= 20) ADD_FAILURE() << "'" << text << "' differs";
  }

  int Failures() const { return failures_; }

 private:
  int failures_ = 0;
};

TEST(TextToNumberReference, EveryShortEntry) {
  Checker checker;
  int index = 0;
  for (std::size_t length = 1; length <= 3; ++length) {
    for (int value = 0; value < (length == 1 ? 10 : length == 2 ? 100 : 1000); ++value) {
      // Leading zeros included: 7, 07 and 007 are all entries of their own.
      std::string digits = std::to_string(value);
      digits.insert(0, length - digits.size(), '0');
      for (std::size_t point = 0; point <= length + 1; ++point, ++index) {
        const std::size_t at = point > length ? std::string::npos : point;
        const bool negative = index % 2 == 1;
        checker.Check({negative, digits, at, ""}, '.');
        for (int x = -30; x <= 30; ++x)
          checker.Check({negative, digits, at, std::to_string(x)}, ',');
      }
    }
  }
  EXPECT_EQ(checker.Failures(), 0);
}

TEST(TextToNumberReference, DisplayLikeTextsWithEveryExponent) {
  Checker checker;
  std::mt19937 random(15);
  for (int n = 0; n < 300; ++n) {
    std::string digits(1, static_cast<char>('1' + random() % 9));
    while (digits.size() < 15) digits += static_cast<char>('0' + random() % 10);
    for (int x = -46; x <= 39; ++x) checker.Check({n % 2 == 0, digits, 1, std::to_string(x)}, '.');
  }
  EXPECT_EQ(checker.Failures(), 0);
}

TEST(TextToNumberReference, RandomLengthsSeparatorsAndExponents) {
  Checker checker;
  std::mt19937 random(64);
  for (int n = 0; n < 20000; ++n) {
    std::string digits;
    const std::size_t length = 1 + random() % 22;
    while (digits.size() < length) digits += static_cast<char>('0' + random() % 10);
    const std::size_t point = random() % (length + 2);
    checker.Check({n % 2 == 0, digits, point > length ? std::string::npos : point,
                   std::to_string(static_cast<int>(random() % 121) - 60)},
                  '.');
  }
  EXPECT_EQ(checker.Failures(), 0);
}

// Up to three bytes after the exponent letter, from digits, signs, blanks and bytes foreign
// to a number. The tail is a number's exactly when it is a sign or none, then digits, then
// blanks; fewer than four digits are all taken.
TEST(TextToNumberReference, WhateverFollowsTheExponentLetter) {
  const std::string alphabet("059+- eE.x\0\xB5", 12);
  const auto exponentOf = [](const std::string& tail) -> std::optional<std::int64_t> {
    std::size_t i = tail.empty() || (tail[0] != '+' && tail[0] != '-') ? 0 : 1;
    std::int64_t x = 0;
    for (; i < tail.size() && tail[i] >= '0' && tail[i] <= '9'; ++i) x = x * 10 + (tail[i] - '0');
    while (i < tail.size() && tail[i] == ' ') ++i;
    if (i != tail.size()) return std::nullopt;
    return !tail.empty() && tail[0] == '-' ? -x : x;
  };
  Checker checker;
  std::vector<std::string> tails = {""};
  for (std::size_t length = 0; length < 3; ++length) {
    const std::vector<std::string> shorter = tails;
    for (const std::string& tail : shorter)
      if (tail.size() == length)
        for (const char c : alphabet) tails.push_back(tail + c);
  }
  for (const std::string& tail : tails) {
    const std::optional<std::int64_t> x = exponentOf(tail);
    checker.Expect("1e" + tail, '.',
                   x ? ReferenceValue({false, "1", *x}) : std::optional<Extended>());
  }
  EXPECT_EQ(checker.Failures(), 0);
}

// The shortcut takes an exact integer below 2^64 and |k| below 4608; on each side of both
// edges the two paths must meet.
TEST(TextToNumberReference, WhereTheShortcutHandsOver) {
  Checker checker;
  const char* const kDigits[] = {"1",
                                 "18446744073709551615",  // 2^64 - 1
                                 "18446744073709551616",  // 2^64
                                 "9999999999999999999",
                                 "00000000000000000000001",
                                 "4294967297"};
  for (const char* digits : kDigits) {
    for (const int x : {-4999, -4610, -4609, -4608, -4607, -4606, -1, 0, 1, 4606, 4607, 4608, 4609,
                        4910, 4913, 4914, 4931, 4932, 4999}) {
      checker.Check({false, digits, std::string::npos, std::to_string(x)}, '.');
      checker.Check({true, digits, 1, std::to_string(x)}, '.');
    }
  }
  EXPECT_EQ(checker.Failures(), 0);
}

}  // namespace
}  // namespace dentaku
