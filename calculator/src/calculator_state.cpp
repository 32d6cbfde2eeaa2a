/*
 * Returns the program's one shared CalculatorState, a function-local static; every caller gets the
 * same object.
 */
#include "calculator/calculator_state.h"

namespace dentaku {

CalculatorState& ProcessCalculatorState() {
  static CalculatorState state;
  return state;
}

}  // namespace dentaku
