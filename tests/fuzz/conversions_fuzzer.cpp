// libFuzzer target for both conversions. The bytes are an entry text (read with "." and
// with "," as separator), and their first four bytes the bit pattern of a single.
// Invariants: an accepted text is finite and a refused one carries the text whole; every
// single's text fits the display, and a finite single's text reads back as that single
// (negative zero as positive zero).

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "calculator/extended.h"
#include "calculator/failures.h"
#include "calculator/number_to_text.h"
#include "calculator/text_to_number.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

void CheckText(std::string_view text, char separator) {
  try {
    Require(dentaku::IsFinite(dentaku::TextToNumber(text, separator)));
  } catch (const dentaku::EConvertError& e) {
    const std::string& message = e.Message();
    Require(message.size() ==
            dentaku::kConvertErrorBefore.size() + text.size() + dentaku::kConvertErrorAfter.size());
    Require(message.compare(dentaku::kConvertErrorBefore.size(), text.size(), text) == 0);
  }
}

void CheckSingle(std::uint32_t bits, char separator) {
  char shown[dentaku::kMaxDisplayTextLength + 8];
  const std::size_t length = dentaku::NumberToText(std::bit_cast<float>(bits), separator, shown);
  Require(length >= 1 && length <= dentaku::kMaxDisplayTextLength);
  if ((bits & 0x7F800000) == 0x7F800000) return;
  const std::optional<float> back =
      dentaku::NarrowToSingle(dentaku::TextToNumber(std::string_view(shown, length), separator));
  Require(back.has_value());
  Require(std::bit_cast<std::uint32_t>(*back) == (bits == 0x80000000 ? 0 : bits));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckText(text, '.');
  CheckText(text, ',');
  if (size >= 4) {
    std::uint32_t bits;
    std::memcpy(&bits, data, 4);
    CheckSingle(bits, '.');
    CheckSingle(bits, ',');
  }
  return 0;
}
