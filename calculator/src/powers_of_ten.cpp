#include "calculator/powers_of_ten.h"

#include <stdexcept>

#include "power_of_ten_steps.h"

namespace dentaku {

Extended ScaleByPowerOfTen(Extended a, std::int64_t k) {
  // Texts keep their exponent below 5000 and the display's reference asks for at most 62;
  // anything larger would read past the tables.
  if (k > static_cast<std::int64_t>(kMaxTablePower))
    throw std::out_of_range("power of ten beyond the tables");
  if (k == 0) return a;
  if (k <= -static_cast<std::int64_t>(kMaxTablePower) - 1) return Extended{};
  if (k > 0) return WalkPowersOfTen(a, static_cast<std::uint64_t>(k), Multiply);
  return WalkPowersOfTen(a, static_cast<std::uint64_t>(-k), Divide);
}

}  // namespace dentaku
