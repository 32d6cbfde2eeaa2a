#pragma once
// The calculator's three cells; they hold values and nothing else (the commands
// in commands.h change them).

namespace dentaku {

// The six values of PendingOperator, which are the calculator's states, each stored as its
// character: the operator that the next operator or equals command applies, or a mark.
enum class Pending : char {
  Ready = '=',  // nothing pending: the next operator takes the entry as the first number
  Add = '+',
  Subtract = '-',
  Multiply = '*',
  Divide = '/',
  ResultShown = 'd',  // equals has just shown the result
};

struct CalculatorState {
  float Accumulator = 0.0f;
  float Operand = 0.0f;
  Pending PendingOperator = Pending::Ready;
};

// The one set of the program, at its initial values from process start.
CalculatorState& ProcessCalculatorState();

}  // namespace dentaku
