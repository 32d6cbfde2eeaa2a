#pragma once
// Reads a whole entry text as a number; it neither trims nor rounds to single.
// The tests hold its shortcuts to ReferenceValue in tests/conversions/reference_conversions.h.

#include <string_view>

#include "calculator/extended.h"

namespace dentaku {

// A finite extended value, or throws EConvertError whose message holds `text` whole.
Extended TextToNumber(std::string_view text, char separator);
// With the process-wide separator.
Extended TextToNumber(std::string_view text);

}  // namespace dentaku
