#pragma once
// What each command does in each state, as data; it only describes the steps, commands.cpp
// runs them.

#include <array>
#include <cstddef>
#include <optional>

#include "calculator/calculator_state.h"
#include "calculator/commands.h"

namespace dentaku::transition {

enum class Load { Nothing, Accumulator, Operand };
enum class Apply { Nothing, Add, Subtract, Multiply, Divide };
enum class Finish { Nothing, ShowAccumulator, Reset };

// One cell: the steps a command takes in one state; it holds no value of the cells.
struct Transition {
  Load load;
  Apply apply;
  Finish finish;
  char next;  // PendingOperator once the command ends without a failure
};

// The rows, in the order of kTable.
inline constexpr std::array<char, 6> kStates = {kReady, '+', '-', '*', '/', kResultShown};

namespace detail {
// Shorthands for the cells below.
inline constexpr Load kLoadA = Load::Accumulator;
inline constexpr Load kLoadO = Load::Operand;
inline constexpr Load kNoLoad = Load::Nothing;
inline constexpr Finish kShow = Finish::ShowAccumulator;

// Every operator row: load the entry into Operand, apply that operator, show; the next
// state is the command's own character, "d" after equals, "=" after clear.
constexpr std::array<Transition, 6> PendingRow(Apply a) {
  return {{{kLoadO, a, kShow, '+'},
           {kLoadO, a, kShow, '-'},
           {kLoadO, a, kShow, '*'},
           {kLoadO, a, kShow, '/'},
           {kLoadO, a, kShow, kResultShown},
           {kNoLoad, Apply::Nothing, Finish::Reset, kReady}}};
}
}  // namespace detail

// Indexed [state][command] in the order of kStates and of enum Command; written out from
// the calculator's state diagram, one row per PendingOperator value.
inline constexpr std::array<std::array<Transition, 6>, 6> kTable = {{
    // Ready: an operator takes the entry as the first number; equals only shows.
    {{{detail::kLoadA, Apply::Nothing, detail::kShow, '+'},
      {detail::kLoadA, Apply::Nothing, detail::kShow, '-'},
      {detail::kLoadA, Apply::Nothing, detail::kShow, '*'},
      {detail::kLoadA, Apply::Nothing, detail::kShow, '/'},
      {detail::kNoLoad, Apply::Nothing, detail::kShow, kResultShown},
      {detail::kNoLoad, Apply::Nothing, Finish::Reset, kReady}}},
    detail::PendingRow(Apply::Add),
    detail::PendingRow(Apply::Subtract),
    detail::PendingRow(Apply::Multiply),
    detail::PendingRow(Apply::Divide),
    // ResultShown: an operator only chooses the next operator; equals shows again.
    {{{detail::kNoLoad, Apply::Nothing, Finish::Nothing, '+'},
      {detail::kNoLoad, Apply::Nothing, Finish::Nothing, '-'},
      {detail::kNoLoad, Apply::Nothing, Finish::Nothing, '*'},
      {detail::kNoLoad, Apply::Nothing, Finish::Nothing, '/'},
      {detail::kNoLoad, Apply::Nothing, detail::kShow, kResultShown},
      {detail::kNoLoad, Apply::Nothing, Finish::Reset, kReady}}},
}};

// The row of a PendingOperator value; empty for a value outside the six.
constexpr std::optional<std::size_t> StateRow(char pendingOperator) {
  for (std::size_t i = 0; i < kStates.size(); ++i) {
    if (kStates[i] == pendingOperator) return i;
  }
  return std::nullopt;
}

// The columns follow enum Command.
static_assert(static_cast<int>(Command::Add) == 0 && static_cast<int>(Command::Clear) == 5);

constexpr const Transition& Lookup(std::size_t row, Command command) {
  return kTable[row][static_cast<std::size_t>(command)];
}

}  // namespace dentaku::transition
