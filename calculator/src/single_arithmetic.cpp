#include "calculator/single_arithmetic.h"

#include "calculator/extended.h"

namespace dentaku {

namespace {

// Both operands widen exactly and the one extended rounding (64-bit significand) before the
// rounding to single is innocuous for these four operations (64 >= 2 * 24 + 2), so the result
// is the correctly rounded single without touching the host's floating-point unit.
template <Extended (*Operation)(Extended, Extended)>
std::optional<float> Through(float a, float b) {
  return NarrowToSingle(Operation(WidenSingle(a), WidenSingle(b)));
}

}  // namespace

std::optional<float> SingleAdd(float a, float b) {
  return Through<Add>(a, b);
}
std::optional<float> SingleSubtract(float a, float b) {
  return Through<Subtract>(a, b);
}
std::optional<float> SingleMultiply(float a, float b) {
  return Through<Multiply>(a, b);
}

std::optional<float> SingleDivide(float a, float b) {
  // Division by zero would give an infinity or a NaN, which NarrowToSingle refuses anyway;
  // the early return keeps that from resting on the extended model's special values.
  if (IsZero(WidenSingle(b))) return std::nullopt;
  return Through<Divide>(a, b);
}

}  // namespace dentaku
