/*
 * Tests the driver's escape codec in both directions. UnescapeText turns request escapes into
 * bytes and gives an empty optional for any malformed escape. EscapeText writes backslash and
 * control bytes as escapes, and each response case must also unescape back to its original text.
 */
#include "escape_codec.h"

#include <gtest/gtest.h>

#include <string>

namespace dentaku {
namespace {

TEST(EscapeCodec, RequestEscapes) {
  const struct {
    std::string escaped;
    std::string text;
  } cases[] = {
      {"", ""},
      {"abc", "abc"},
      {"\\\\", "\\"},
      {"a\\tb\\rc\\nd", "a\tb\rc\nd"},
      {"\\x00\\x7f\\xFF\\x20", std::string("\0\x7F\xFF ", 4)},
      {"１２ クリア", "１２ クリア"},
      {"\\x5Cx41", "\\x41"},
  };
  // The last case shows that decoded output is not read again: \x5C gives a backslash, and the x41
  // after it stays plain text.
  for (const auto& [escaped, text] : cases) {
    EXPECT_EQ(UnescapeText(escaped), text) << escaped;
  }
}

TEST(EscapeCodec, MalformedEscapes) {
  // A lone trailing backslash, an unknown letter, \x with fewer than two hex digits or a non-hex
  // digit, an upper-case X, and a backslash before a space are all refused.
  for (const char* escaped : {"\\", "a\\", "\\q", "\\x", "\\x4", "\\xG0", "\\X41", "\\ "}) {
    EXPECT_EQ(UnescapeText(escaped), std::nullopt) << escaped;
  }
}

TEST(EscapeCodec, ResponseEscapes) {
  const struct {
    std::string text;
    std::string escaped;
  } cases[] = {
      {"plain text", "plain text"},
      {"\\", "\\\\"},
      {"\t\r\n", "\\t\\r\\n"},
      {std::string("\0\x01\x1F\x7F", 4), "\\x00\\x01\\x1F\\x7F"},
      {"'\xE3\x82\xAF' は", "'\xE3\x82\xAF' は"},
      {"\x80\xFF", "\x80\xFF"},
  };
  for (const auto& [text, escaped] : cases) {
    EXPECT_EQ(EscapeText(text), escaped);
    // Bytes 0x80 and above pass through unescaped, as the last case shows, and the round trip must
    // still give them back.
    EXPECT_EQ(UnescapeText(EscapeText(text)), text);
  }
}

}  // namespace
}  // namespace dentaku
