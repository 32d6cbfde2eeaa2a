#pragma once
// The driver's line escapes: \\ \t \r \n and \xHH, every other byte standing for itself;
// it knows nothing of requests.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dentaku {

// Empty when an escape is malformed (unknown letter, short \x, lone trailing backslash).
std::optional<std::string> UnescapeText(std::string_view escaped);

// The value of one to sixteen hex digits, either case; empty for any other text.
std::optional<std::uint64_t> ParseHex(std::string_view digits);

// Backslash, tab, CR and LF by name, other control bytes and 0x7F as \xHH (upper case);
// every other byte, UTF-8 included, raw.
std::string EscapeText(std::string_view text);

}  // namespace dentaku
