#include "calculator/commands.h"

#include <optional>
#include <string>

#include "calculator/failures.h"
#include "calculator/number_to_text.h"
#include "calculator/single_arithmetic.h"
#include "calculator/text_to_number.h"
#include "transition_table.h"

namespace dentaku {

namespace {

using transition::Apply;
using transition::Finish;
using transition::Load;

// The entry as the single it is stored as. Nothing is stored here: the caller stores the
// value only once it exists, so a failure leaves every cell as it was.
float LoadEntry(CalculatorView& view) {
  const std::string text = view.ReadEntry();
  const std::optional<float> value = NarrowToSingle(TextToNumber(text));
  if (!value) throw EOverflow();
  return *value;
}

// Accumulator := Accumulator (op) Operand; a zero divisor shows the notice and changes nothing.
void ApplyPendingOperator(Apply apply, CalculatorState& state, CalculatorView& view) {
  std::optional<float> result;
  switch (apply) {
    case Apply::Nothing:
      return;
    case Apply::Add:
      result = SingleAdd(state.Accumulator, state.Operand);
      break;
    case Apply::Subtract:
      result = SingleSubtract(state.Accumulator, state.Operand);
      break;
    case Apply::Multiply:
      result = SingleMultiply(state.Accumulator, state.Operand);
      break;
    case Apply::Divide:
      if (state.Operand == 0.0f) {  // true for -0 as well
        view.ShowNotice(kZeroDivisorNotice);
        return;
      }
      result = SingleDivide(state.Accumulator, state.Operand);
      break;
  }
  if (!result) throw EOverflow();
  state.Accumulator = *result;
}

}  // namespace

void RunCommand(Command command, CalculatorState& state, CalculatorView& view) {
  const transition::Transition& step = transition::Lookup(state.PendingOperator, command);

  // 1. Load the entry into its cell.
  switch (step.load) {
    case Load::Nothing:
      break;
    case Load::Accumulator:
      state.Accumulator = LoadEntry(view);
      break;
    case Load::Operand:
      state.Operand = LoadEntry(view);
      break;
  }

  // 2. Apply the pending operator.
  ApplyPendingOperator(step.apply, state, view);

  // 3. Show the Accumulator, or start over.
  switch (step.finish) {
    case Finish::Nothing:
      break;
    case Finish::ShowAccumulator:
      view.WriteDisplay(NumberToText(state.Accumulator));
      break;
    case Finish::Reset:
      state.Accumulator = 0.0f;
      state.Operand = 0.0f;
      view.WriteDisplay("0");
      break;
  }

  // 4. Only a command that got this far moves to its next state.
  state.PendingOperator = step.next;
}

}  // namespace dentaku
