#include "calculator/failures.h"

namespace dentaku {

EConvertError EConvertError::ForText(std::string_view text) {
  // Built by concatenation: the text is the user's and may hold any byte, "%" included.
  std::string message;
  message.reserve(kConvertErrorBefore.size() + text.size() + kConvertErrorAfter.size());
  message.append(kConvertErrorBefore).append(text).append(kConvertErrorAfter);
  return EConvertError(std::move(message));
}

EOverflow::EOverflow() : Exception(std::string(kOverflowMessage)) {}

}  // namespace dentaku
