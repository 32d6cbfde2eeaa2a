#pragma once
// Scaling by a power of ten through three table lookups, each product rounded
// to extended precision; the tables are in powers_of_ten_tables.h.

#include <cstdint>

#include "calculator/extended.h"

namespace dentaku {

// a × 10^k (k > 0) or a ÷ 10^-k (k < 0), each step rounded; +0 for k <= -5120.
// k above 5119 would need powers beyond the tables (no text asks for one): it throws
// std::out_of_range.
Extended ScaleByPowerOfTen(Extended a, std::int64_t k);

}  // namespace dentaku
