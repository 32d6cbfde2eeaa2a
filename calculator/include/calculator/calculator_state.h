#pragma once
// The calculator's three cells; they hold values and nothing else (the commands
// in commands.h change them).

namespace dentaku {

// PendingOperator's six values.
inline constexpr char kReady = '=';
inline constexpr char kResultShown = 'd';

struct CalculatorState {
  float Accumulator = 0.0f;
  float Operand = 0.0f;
  char PendingOperator = kReady;
};

// The one set of the program, at its initial values from process start.
CalculatorState& ProcessCalculatorState();

}  // namespace dentaku
