#pragma once
// What each command does in each state, as data; it only describes the steps, commands.cpp
// runs them.

#include <array>
#include <cstddef>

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
  Pending next;  // PendingOperator once the command ends without a failure
};

namespace detail {
// Shorthands for the cells below.
inline constexpr Load kLoadA = Load::Accumulator;
inline constexpr Load kLoadO = Load::Operand;
inline constexpr Load kNoLoad = Load::Nothing;
inline constexpr Finish kShow = Finish::ShowAccumulator;

// Every operator row: load the entry into Operand, apply that operator, show; the next
// state is the command's own operator, ResultShown after equals, Ready after clear.
constexpr std::array<Transition, 6> PendingRow(Apply a) {
  return {{{kLoadO, a, kShow, Pending::Add},
           {kLoadO, a, kShow, Pending::Subtract},
           {kLoadO, a, kShow, Pending::Multiply},
           {kLoadO, a, kShow, Pending::Divide},
           {kLoadO, a, kShow, Pending::ResultShown},
           {kNoLoad, Apply::Nothing, Finish::Reset, Pending::Ready}}};
}
}  // namespace detail

// The row of each state in kTable. The switch names all six values, so that the compiler
// reports a state without a row; ResultShown leaves it for the one return after it.
constexpr std::size_t Row(Pending state) {
  switch (state) {
    case Pending::Ready:
      return 0;
    case Pending::Add:
      return 1;
    case Pending::Subtract:
      return 2;
    case Pending::Multiply:
      return 3;
    case Pending::Divide:
      return 4;
    case Pending::ResultShown:
      break;
  }
  return 5;
}

// Indexed [Row(state)][command], the columns in the order of enum Command: for each state
// and command, what is loaded, applied and shown, and the state that follows.
inline constexpr std::array<std::array<Transition, 6>, 6> kTable = {{
    // Ready: an operator takes the entry as the first number; equals only shows.
    {{{detail::kLoadA, Apply::Nothing, detail::kShow, Pending::Add},
      {detail::kLoadA, Apply::Nothing, detail::kShow, Pending::Subtract},
      {detail::kLoadA, Apply::Nothing, detail::kShow, Pending::Multiply},
      {detail::kLoadA, Apply::Nothing, detail::kShow, Pending::Divide},
      {detail::kNoLoad, Apply::Nothing, detail::kShow, Pending::ResultShown},
      {detail::kNoLoad, Apply::Nothing, Finish::Reset, Pending::Ready}}},
    detail::PendingRow(Apply::Add),
    detail::PendingRow(Apply::Subtract),
    detail::PendingRow(Apply::Multiply),
    detail::PendingRow(Apply::Divide),
    // ResultShown: an operator only chooses the next operator; equals shows again.
    {{{detail::kNoLoad, Apply::Nothing, Finish::Nothing, Pending::Add},
      {detail::kNoLoad, Apply::Nothing, Finish::Nothing, Pending::Subtract},
      {detail::kNoLoad, Apply::Nothing, Finish::Nothing, Pending::Multiply},
      {detail::kNoLoad, Apply::Nothing, Finish::Nothing, Pending::Divide},
      {detail::kNoLoad, Apply::Nothing, detail::kShow, Pending::ResultShown},
      {detail::kNoLoad, Apply::Nothing, Finish::Reset, Pending::Ready}}},
}};

// The columns follow enum Command.
static_assert(static_cast<int>(Command::Add) == 0 && static_cast<int>(Command::Clear) == 5);

constexpr const Transition& Lookup(Pending state, Command command) {
  return kTable[Row(state)][static_cast<std::size_t>(command)];
}

}  // namespace dentaku::transition
