#include "escape_codec.h"

namespace dentaku {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

}  // namespace

std::optional<std::uint64_t> ParseHex(std::string_view digits) {
  // More than 16 digits would shift high bits out of the 64-bit value. For example, "1F" gives 0x1
  // and then 0x1F, which is 31.
  if (digits.empty() || digits.size() > 16) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : digits) {
    unsigned digit = 0;
    if (c >= '0' && c <= '9') {
      digit = static_cast<unsigned>(c - '0');
    } else if (c >= 'A' && c <= 'F') {
      digit = static_cast<unsigned>(c - 'A' + 10);
    } else if (c >= 'a' && c <= 'f') {
      digit = static_cast<unsigned>(c - 'a' + 10);
    } else {
      return std::nullopt;
    }
    value = value << 4 | digit;
  }
  return value;
}

std::optional<std::string> UnescapeText(std::string_view escaped) {
  std::string text;
  text.reserve(escaped.size());
  for (std::size_t i = 0; i < escaped.size(); ++i) {
    if (escaped[i] != '\\') {
      text += escaped[i];
      continue;
    }
    // A backslash as the last byte has no letter after it, so the text is malformed.
    if (++i == escaped.size()) return std::nullopt;
    switch (escaped[i]) {
      case '\\':
        text += '\\';
        break;
      case 't':
        text += '\t';
        break;
      case 'r':
        text += '\r';
        break;
      case 'n':
        text += '\n';
        break;
      case 'x': {
        // The count includes the 'x' itself, so "\x4" leaves only 2 and is refused before ParseHex
        // runs.
        if (escaped.size() - i < 3) return std::nullopt;
        const std::optional<std::uint64_t> byte = ParseHex(escaped.substr(i + 1, 2));
        if (!byte) return std::nullopt;
        text += static_cast<char>(*byte);
        // This skips the two digits; the loop's own ++i then moves past the second one.
        i += 2;
        break;
      }
      default:
        return std::nullopt;
    }
  }
  return text;
}

std::string EscapeText(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    // The unsigned copy lets bytes of 0x80 and above compare as large and pass raw, even where
    // char is signed.
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '\\':
        escaped += "\\\\";
        break;
      case '\t':
        escaped += "\\t";
        break;
      case '\r':
        escaped += "\\r";
        break;
      case '\n':
        escaped += "\\n";
        break;
      default:
        if (byte < 0x20 || byte == 0x7F) {
          escaped += "\\x";
          // For example, byte 0x1B is written as "\x1B".
          escaped += kHexDigits[byte >> 4];
          escaped += kHexDigits[byte & 0xF];
        } else {
          escaped += c;
        }
    }
  }
  return escaped;
}

}  // namespace dentaku
