#pragma once
// The order in which a scaling by 10^n walks the power tables, shared by the model's
// general operations and the conversions' shortcuts; it does no arithmetic of its own.

#include <cstdint>

#include "calculator/powers_of_ten_tables.h"

namespace dentaku {

// The largest power the tables reach: 31 + 480 + 4608.
inline constexpr std::uint64_t kMaxTablePower = 5119;

// step(a, P) for P(n mod 32), then for P(32 × ((n div 32) mod 16)) and P(512 × (n div 512))
// where these are not P(0); n must not exceed kMaxTablePower.
template <typename Value, typename Step>
constexpr Value WalkPowersOfTen(Value a, std::uint64_t n, Step step) {
  a = step(a, kPowersOfTen[n % 32]);
  if (const std::uint64_t i = (n / 32) % 16; i != 0) a = step(a, kPowersOfTenStep32[i - 1]);
  if (const std::uint64_t i = n / 512; i != 0) a = step(a, kPowersOfTenStep512[i - 1]);
  return a;
}

}  // namespace dentaku
