// Every state against every command from one starting point: Accumulator 6, Operand 99 and
// the entry "2", so that each outcome tells what was loaded, applied and shown.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "calculator/calculator_state.h"
#include "calculator/commands.h"
#include "fake_view.h"

namespace dentaku {
namespace {

using C = Command;

struct Cell {
  char state;
  Command command;
  bool readsEntry;
  float accumulator;
  float operand;
  std::vector<std::string> displays;
  char next;
};

// 6 op 2 gives 8, 4, 12 and 3; a load into Accumulator gives 2; a reset gives 0 and 0.
const Cell kCells[] = {
    {'=', C::Add, true, 2, 99, {"2"}, '+'},       {'=', C::Subtract, true, 2, 99, {"2"}, '-'},
    {'=', C::Multiply, true, 2, 99, {"2"}, '*'},  {'=', C::Divide, true, 2, 99, {"2"}, '/'},
    {'=', C::Equals, false, 6, 99, {"6"}, 'd'},   {'=', C::Clear, false, 0, 0, {"0"}, '='},

    {'+', C::Add, true, 8, 2, {"8"}, '+'},        {'+', C::Subtract, true, 8, 2, {"8"}, '-'},
    {'+', C::Multiply, true, 8, 2, {"8"}, '*'},   {'+', C::Divide, true, 8, 2, {"8"}, '/'},
    {'+', C::Equals, true, 8, 2, {"8"}, 'd'},     {'+', C::Clear, false, 0, 0, {"0"}, '='},

    {'-', C::Add, true, 4, 2, {"4"}, '+'},        {'-', C::Subtract, true, 4, 2, {"4"}, '-'},
    {'-', C::Multiply, true, 4, 2, {"4"}, '*'},   {'-', C::Divide, true, 4, 2, {"4"}, '/'},
    {'-', C::Equals, true, 4, 2, {"4"}, 'd'},     {'-', C::Clear, false, 0, 0, {"0"}, '='},

    {'*', C::Add, true, 12, 2, {"12"}, '+'},      {'*', C::Subtract, true, 12, 2, {"12"}, '-'},
    {'*', C::Multiply, true, 12, 2, {"12"}, '*'}, {'*', C::Divide, true, 12, 2, {"12"}, '/'},
    {'*', C::Equals, true, 12, 2, {"12"}, 'd'},   {'*', C::Clear, false, 0, 0, {"0"}, '='},

    {'/', C::Add, true, 3, 2, {"3"}, '+'},        {'/', C::Subtract, true, 3, 2, {"3"}, '-'},
    {'/', C::Multiply, true, 3, 2, {"3"}, '*'},   {'/', C::Divide, true, 3, 2, {"3"}, '/'},
    {'/', C::Equals, true, 3, 2, {"3"}, 'd'},     {'/', C::Clear, false, 0, 0, {"0"}, '='},

    {'d', C::Add, false, 6, 99, {}, '+'},         {'d', C::Subtract, false, 6, 99, {}, '-'},
    {'d', C::Multiply, false, 6, 99, {}, '*'},    {'d', C::Divide, false, 6, 99, {}, '/'},
    {'d', C::Equals, false, 6, 99, {"6"}, 'd'},   {'d', C::Clear, false, 0, 0, {"0"}, '='},
};

TEST(TransitionTable, EveryStateAndCommand) {
  for (const Cell& cell : kCells) {
    SCOPED_TRACE(::testing::Message()
                 << "state " << cell.state << ", command " << static_cast<int>(cell.command));
    CalculatorState state{6, 99, cell.state};
    dentaku::testing::FakeView view("2");
    RunCommand(cell.command, state, view);
    EXPECT_EQ(view.reads > 0, cell.readsEntry);
    EXPECT_EQ(state.Accumulator, cell.accumulator);
    EXPECT_EQ(state.Operand, cell.operand);
    EXPECT_EQ(view.Displays(), cell.displays);
    EXPECT_EQ(state.PendingOperator, cell.next);
  }
}

TEST(TransitionTable, StateOutsideTheSixIsRefusedUntouched) {
  CalculatorState state{6, 99, 'x'};
  dentaku::testing::FakeView view("2");
  EXPECT_THROW(RunCommand(Command::Add, state, view), std::logic_error);
  EXPECT_EQ(state.Accumulator, 6);
  EXPECT_EQ(state.PendingOperator, 'x');
  EXPECT_TRUE(view.events.empty());
}

}  // namespace
}  // namespace dentaku
