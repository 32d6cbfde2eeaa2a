// The reader of the display's own shape against the general reader: wherever it takes a
// text, its parts must be the general reader's and TextToNumber's value the reference's
// from those parts. Every short text over the bytes that matter, with separators that
// collide with the other bytes of a number, and the edges of its shape.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calculator/failures.h"
#include "calculator/text_to_number.h"
#include "number_syntax.h"
#include "reference_conversions.h"
#include "short_number.h"

namespace dentaku {
namespace {

using testing::ReferenceParts;
using testing::ReferenceValue;

// Whether the shortcut took a text, and whether it then agreed with the general reader.
struct Verdict {
  bool taken = false;
  bool agrees = true;
};

// Where the shortcut takes the text: its parts against the general reader's, and
// TextToNumber's value against the reference's from the general reader's parts.
Verdict Compare(const std::string& text, char separator) {
  // Read from a longer buffer whose next bytes are digits, so that a look past the end
  // would change the result.
  const std::string backing = text + "99";
  const std::string_view view = std::string_view(backing).substr(0, text.size());
  const TextWords words(view);
  const std::optional<ShortNumber> number = ReadShortNumber(words, separator);
  if (!number) return {};
  const std::optional<NumberSyntax> syntax = ReadNumberSyntax(words, separator);
  if (!syntax) return {true, false};
  const ReferenceParts parts{
      syntax->negative, std::string(syntax->integerDigits) + std::string(syntax->fractionDigits),
      syntax->exponent - static_cast<std::int64_t>(syntax->fractionDigits.size())};
  const std::uint64_t digits = parts.digits.empty() ? 0 : std::stoull(parts.digits);
  if (number->negative != parts.negative || number->digits != digits || number->power != parts.k)
    return {true, false};
  std::optional<Extended> got;
  try {
    got = TextToNumber(view, separator);
  } catch (const EConvertError&) {
  }
  return {true, got == ReferenceValue(parts)};
}

// Separators that stand for themselves and for a blank, an exponent letter, a sign and a
// digit, each of which the general reader tries in its own order, and the zero byte that
// words carry past the end of a text.
constexpr char kSeparators[] = {'.', ' ', 'e', '-', '0', '\0'};

TEST(ShortNumberReference, AgreesOnEveryShortText) {
  const std::string alphabet = "09+-. eE,x";
  std::vector<std::string> texts = {""};
  for (std::size_t begin = 0; texts.back().size() < 5;) {
    const std::size_t end = texts.size();
    for (std::size_t i = begin; i < end; ++i)
      for (const char c : alphabet) texts.push_back(texts[i] + c);
    begin = end;
  }
  for (const char separator : kSeparators) {
    int taken = 0, failures = 0;
    for (const std::string& text : texts) {
      const Verdict verdict = Compare(text, separator);
      taken += verdict.taken ? 1 : 0;
      if (!verdict.agrees && ++failures <= 20)
        ADD_FAILURE() << "'" << text << "' with separator '" << separator << "'";
    }
    EXPECT_EQ(failures, 0);
    EXPECT_GT(taken, 0) << separator;
  }
}

// Whether each text takes the shortcut: the display's texts do, and on either side of each
// limit of its shape (19 digits, three exponent digits, nothing around, a separator that
// could start the exponent) one does and one does not.
TEST(ShortNumberReference, EdgesOfTheShape) {
  struct Case {
    const char* text;
    char separator;
    bool taken;
  };
  const Case cases[] = {
      {"3.40282346638529E38", '.', true},
      {"-1.40129846432482E-45", '.', true},
      {"-0.000123449994134717", '.', true},
      {"0,100000001490116", ',', true},
      {"999999986991104", '.', true},
      {"0", '.', true},
      {"-.", '.', true},
      {"-.e-", '.', true},
      {"9999999999999999999", '.', true},
      {".9999999999999999999e-999", '.', true},
      {"999999999.9999999999e999", '.', true},
      {"99999999999999999999", '.', false},
      {"0000000000000000000.0", '.', false},
      {"1e0999", '.', false},
      {"1e1000", '.', false},
      {"1e-4999", '.', false},
      {" 1", '.', false},
      {"1 ", '.', false},
      {" 5", ' ', false},
      {"- 5", ' ', true},
      {"5 ", ' ', true},
      // A separator that is an exponent letter leaves the text to the general reader.
      {"1E5", 'E', false},
      {"1E5", 'e', true},
      {"-1-5e-5", '-', true},
      {"1e5x", '.', false},
      {"", '.', false},
  };
  for (const Case& c : cases) {
    const Verdict verdict = Compare(c.text, c.separator);
    EXPECT_EQ(verdict.taken, c.taken) << "'" << c.text << "'";
    EXPECT_TRUE(verdict.agrees) << "'" << c.text << "'";
  }
}

}  // namespace
}  // namespace dentaku
