#pragma once
// Writes a single as the calculator's display text (15 significant digits); never fails.
// The tests hold its shortcuts to ReferenceText in tests/conversions/reference_conversions.h.

#include <cstddef>
#include <string>

#include "calculator/decimal_separator.h"

namespace dentaku {

// The longest text of a finite single, e.g. -1.40129846432482E-45.
inline constexpr std::size_t kMaxDisplayTextLength = 21;

// Writes the text to `out` (room for kMaxDisplayTextLength bytes) and returns its length;
// the bytes after the text within that room may change.
std::size_t NumberToText(float v, char separator, char* out);

// The text as a string; inline, so that the writer above is the only caller of its steps.
inline std::string NumberToText(float v, char separator) {
  char buffer[kMaxDisplayTextLength];
  return std::string(buffer, NumberToText(v, separator, buffer));
}
// With the process-wide separator.
inline std::string NumberToText(float v) {
  return NumberToText(v, DecimalSeparator());
}

}  // namespace dentaku
