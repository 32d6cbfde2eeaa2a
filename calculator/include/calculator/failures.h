#pragma once
// The failure family with which a calculator command can end; it carries the
// user-visible message and nothing else (no codes, no context).

#include <exception>
#include <string>
#include <string_view>

namespace dentaku {

class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  // Whole, even past an embedded NUL byte.
  const std::string& Message() const noexcept { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

// The entry text is no number. The message holds the text whole, unescaped.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
  static EConvertError ForText(std::string_view text);
};

// A value beyond the single-precision range was about to be stored.
class EOverflow : public Exception {
 public:
  EOverflow();
};

// The family's silent member, kept for the shell's contract: the error box reports nothing for it.
class EAbort : public Exception {
 public:
  using Exception::Exception;
};

inline constexpr std::string_view kConvertErrorBefore = "'";
inline constexpr std::string_view kConvertErrorAfter = "' は浮動小数点数ではありません";
inline constexpr std::string_view kOverflowMessage = "浮動小数点数のオーバーフロー";

}  // namespace dentaku
