#include "calculator/extended.h"
// placeholder until implemented
namespace dentaku {
Extended FromUInt64(std::uint64_t) { return {}; }
Extended WidenSingle(float) { return {}; }
Extended Add(Extended a, Extended) { return a; }
Extended Subtract(Extended a, Extended) { return a; }
Extended Multiply(Extended a, Extended) { return a; }
Extended Divide(Extended a, Extended) { return a; }
Extended RoundToInteger(Extended a) { return a; }
std::optional<float> NarrowToSingle(Extended) { return 0.0f; }
std::uint64_t ToUInt64(Extended) { return 0; }
}
