#pragma once
// Writes a single as the calculator's display text (15 significant digits); never fails.

#include <cstddef>
#include <string>

namespace dentaku {

// The longest text of a finite single, e.g. -1.40129846432482E-45.
inline constexpr std::size_t kMaxDisplayTextLength = 21;

// Writes the text to `out` (room for kMaxDisplayTextLength bytes) and returns its length;
// the bytes after the text within that room may change.
std::size_t NumberToText(float v, char separator, char* out);
std::string NumberToText(float v, char separator);
// With the process-wide separator.
std::string NumberToText(float v);

}  // namespace dentaku
