#pragma once
// Small helpers shared by the conversion tests: bit patterns in and out, and the
// refusal message; no conversion logic of its own.

#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calculator/extended.h"
#include "calculator/failures.h"

namespace dentaku::testing {

constexpr float Single(std::uint32_t bits) {
  return std::bit_cast<float>(bits);
}
constexpr std::uint32_t Bits(float v) {
  return std::bit_cast<std::uint32_t>(v);
}

inline std::string RefusalOf(std::string_view text) {
  return std::string(kConvertErrorBefore) + std::string(text) + std::string(kConvertErrorAfter);
}

// The single that the calculator stores, or empty on overflow.
inline std::optional<std::uint32_t> StoredBits(Extended value) {
  const std::optional<float> single = NarrowToSingle(value);
  if (!single) return std::nullopt;
  return Bits(*single);
}

}  // namespace dentaku::testing
