#include "calculator/powers_of_ten.h"

#include <cassert>

#include "calculator/powers_of_ten_tables.h"

namespace dentaku {

Extended ScaleByPowerOfTen(Extended a, std::int64_t k) {
  // Texts keep their exponent below 5000 and the display asks for at most 62.
  assert(k <= 5119 && "beyond the largest table entry");
  if (k == 0) return a;
  if (k <= -5120) return Extended{};
  const bool divide = k < 0;
  const std::uint64_t n = divide ? static_cast<std::uint64_t>(-k) : static_cast<std::uint64_t>(k);
  const auto apply = [divide](Extended x, Extended p) {
    return divide ? Divide(x, p) : Multiply(x, p);
  };
  // 1. The power below 32; 2. the multiple of 32 below 512; 3. the multiple of 512.
  a = apply(a, kPowersOfTen[n % 32]);
  if (const std::uint64_t i = (n / 32) % 16; i != 0) a = apply(a, kPowersOfTenStep32[i - 1]);
  if (const std::uint64_t i = n / 512; i != 0) a = apply(a, kPowersOfTenStep512[i - 1]);
  return a;
}

}  // namespace dentaku
