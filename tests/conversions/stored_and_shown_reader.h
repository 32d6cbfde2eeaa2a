#pragma once
// Reads the conformance case file of entries stored and shown (stored_and_shown.txt) into
// examples, in the driver's own escapes; it checks no conversion itself.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calculator/extended.h"
#include "escape_codec.h"

namespace dentaku::testing {

// An entry with the value it denotes and the single stored for it, or only a single (a
// quotient that no entry gives), and the single's display text.
struct StoredAndShown {
  int line = 0;  // of the show's response in the case file
  std::optional<std::string> entry;
  Extended value{};
  std::uint32_t stored = 0;
  std::string shown;
};

class StoredAndShownReader {
 public:
  // One line that is neither blank nor a comment; false for a line of another shape, so
  // that the file cannot drift away from what its readers check.
  bool Take(std::string_view line, int number) {
    if (line.starts_with("> ")) {
      if (request_) return false;
      request_ = std::string(line.substr(2));
      return true;
    }
    if (!request_) return false;
    const std::string request = *std::exchange(request_, std::nullopt);
    if (request.starts_with("parse ")) return TakeParse(std::string_view(request).substr(6), line);
    if (request.starts_with("show ")) {
      return TakeShow(std::string_view(request).substr(5), line, number);
    }
    return false;
  }

  // Every request answered, and every parse followed by the show of its single.
  bool Complete() const { return !request_ && !parsed_; }
  const std::vector<StoredAndShown>& Examples() const { return examples_; }

 private:
  // "value SSSS:MMMMMMMMMMMMMMMM single XXXXXXXX"
  bool TakeParse(std::string_view entry, std::string_view response) {
    std::optional<std::string> text = UnescapeText(entry);
    if (parsed_ || !text || response.size() != 43 || !response.starts_with("value ") ||
        response[10] != ':' || response.substr(27, 8) != " single ")
      return false;
    const std::optional<std::uint64_t> signExponent = ParseHex(response.substr(6, 4));
    const std::optional<std::uint64_t> significand = ParseHex(response.substr(11, 16));
    const std::optional<std::uint64_t> stored = ParseHex(response.substr(35, 8));
    if (!signExponent || !significand || !stored) return false;
    parsed_ = StoredAndShown{0,
                             std::move(text),
                             Extended{static_cast<std::uint16_t>(*signExponent), *significand},
                             static_cast<std::uint32_t>(*stored),
                             {}};
    return true;
  }

  // "text TEXT"
  bool TakeShow(std::string_view bits, std::string_view response, int number) {
    const std::optional<std::uint64_t> stored = bits.size() == 8 ? ParseHex(bits) : std::nullopt;
    if (!stored || !response.starts_with("text ")) return false;
    std::optional<std::string> shown = UnescapeText(response.substr(5));
    if (!shown || (parsed_ && parsed_->stored != *stored)) return false;
    StoredAndShown example = std::exchange(parsed_, std::nullopt).value_or(StoredAndShown{});
    example.line = number;
    example.stored = static_cast<std::uint32_t>(*stored);
    example.shown = std::move(*shown);
    examples_.push_back(std::move(example));
    return true;
  }

  std::optional<std::string> request_;    // waiting for its response
  std::optional<StoredAndShown> parsed_;  // waiting for the show of its single
  std::vector<StoredAndShown> examples_;
};

}  // namespace dentaku::testing
