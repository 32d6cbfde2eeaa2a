#pragma once
// IEEE single-precision arithmetic, rounded to nearest with ties to even whatever the
// compiler's floating-point settings; it refuses to produce an infinity or a NaN.

#include <optional>

namespace dentaku {

// Empty when the rounded result overflows the single range (or b is zero for Divide).
std::optional<float> SingleAdd(float a, float b);
std::optional<float> SingleSubtract(float a, float b);
std::optional<float> SingleMultiply(float a, float b);
std::optional<float> SingleDivide(float a, float b);

}  // namespace dentaku
