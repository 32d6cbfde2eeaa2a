#pragma once
// The six calculator commands run against a state and a view; they catch nothing:
// a failure (EConvertError, EOverflow) leaves the command at the step where it arose.

#include <string_view>

#include "calculator/calculator_state.h"
#include "calculator/calculator_view.h"

namespace dentaku {

enum class Command { Add, Subtract, Multiply, Divide, Equals, Clear };

inline constexpr std::string_view kZeroDivisorNotice = "0で割れません。";

// Runs one command as the state's transition table says.
void RunCommand(Command command, CalculatorState& state, CalculatorView& view);

}  // namespace dentaku
