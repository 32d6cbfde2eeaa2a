// Every state against every command from one starting point: Accumulator 6, Operand 99 and
// the entry "2", so that each outcome tells what was loaded, applied and shown.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculator/calculator_state.h"
#include "calculator/commands.h"
#include "printers.h"
#include "recording_view.h"

namespace dentaku {
namespace {

using C = Command;
using P = Pending;

// One state and command pair. readsEntry records only whether the entry was read at all, and
// displays lists every text shown, in order.
struct Cell {
  Pending state;
  Command command;
  bool readsEntry;
  float accumulator;
  float operand;
  std::vector<std::string> displays;
  Pending next;
};

// 6 op 2 gives 8, 4, 12 and 3; a load into Accumulator gives 2; a reset gives 0 and 0.
const Cell kCells[] = {
    {P::Ready, C::Add, true, 2, 99, {"2"}, P::Add},
    {P::Ready, C::Subtract, true, 2, 99, {"2"}, P::Subtract},
    {P::Ready, C::Multiply, true, 2, 99, {"2"}, P::Multiply},
    {P::Ready, C::Divide, true, 2, 99, {"2"}, P::Divide},
    {P::Ready, C::Equals, false, 6, 99, {"6"}, P::ResultShown},
    {P::Ready, C::Clear, false, 0, 0, {"0"}, P::Ready},

    {P::Add, C::Add, true, 8, 2, {"8"}, P::Add},
    {P::Add, C::Subtract, true, 8, 2, {"8"}, P::Subtract},
    {P::Add, C::Multiply, true, 8, 2, {"8"}, P::Multiply},
    {P::Add, C::Divide, true, 8, 2, {"8"}, P::Divide},
    {P::Add, C::Equals, true, 8, 2, {"8"}, P::ResultShown},
    {P::Add, C::Clear, false, 0, 0, {"0"}, P::Ready},

    {P::Subtract, C::Add, true, 4, 2, {"4"}, P::Add},
    {P::Subtract, C::Subtract, true, 4, 2, {"4"}, P::Subtract},
    {P::Subtract, C::Multiply, true, 4, 2, {"4"}, P::Multiply},
    {P::Subtract, C::Divide, true, 4, 2, {"4"}, P::Divide},
    {P::Subtract, C::Equals, true, 4, 2, {"4"}, P::ResultShown},
    {P::Subtract, C::Clear, false, 0, 0, {"0"}, P::Ready},

    {P::Multiply, C::Add, true, 12, 2, {"12"}, P::Add},
    {P::Multiply, C::Subtract, true, 12, 2, {"12"}, P::Subtract},
    {P::Multiply, C::Multiply, true, 12, 2, {"12"}, P::Multiply},
    {P::Multiply, C::Divide, true, 12, 2, {"12"}, P::Divide},
    {P::Multiply, C::Equals, true, 12, 2, {"12"}, P::ResultShown},
    {P::Multiply, C::Clear, false, 0, 0, {"0"}, P::Ready},

    {P::Divide, C::Add, true, 3, 2, {"3"}, P::Add},
    {P::Divide, C::Subtract, true, 3, 2, {"3"}, P::Subtract},
    {P::Divide, C::Multiply, true, 3, 2, {"3"}, P::Multiply},
    {P::Divide, C::Divide, true, 3, 2, {"3"}, P::Divide},
    {P::Divide, C::Equals, true, 3, 2, {"3"}, P::ResultShown},
    {P::Divide, C::Clear, false, 0, 0, {"0"}, P::Ready},

    {P::ResultShown, C::Add, false, 6, 99, {}, P::Add},
    {P::ResultShown, C::Subtract, false, 6, 99, {}, P::Subtract},
    {P::ResultShown, C::Multiply, false, 6, 99, {}, P::Multiply},
    {P::ResultShown, C::Divide, false, 6, 99, {}, P::Divide},
    {P::ResultShown, C::Equals, false, 6, 99, {"6"}, P::ResultShown},
    {P::ResultShown, C::Clear, false, 0, 0, {"0"}, P::Ready},
};

// Each cell starts fresh from Accumulator 6, Operand 99 and the entry "2". An Accumulator of 2
// means the entry was loaded there, and 8, 4, 12 or 3 means 6 op 2 was applied. An Operand of 2
// means the entry went into Operand, while 99 means it was untouched.
TEST(TransitionTable, EveryStateAndCommand) {
  for (const Cell& cell : kCells) {
    SCOPED_TRACE(::testing::Message() << "state " << static_cast<char>(cell.state) << ", command "
                                      << static_cast<int>(cell.command));
    CalculatorState state{6, 99, cell.state};
    dentaku::testing::RecordingView view("2");
    RunCommand(cell.command, state, view);
    // Only whether reads is above zero is compared, not the number of reads.
    EXPECT_EQ(view.reads > 0, cell.readsEntry);
    EXPECT_EQ(state.Accumulator, cell.accumulator);
    EXPECT_EQ(state.Operand, cell.operand);
    // The whole display list is compared, so a missing or extra display fails. From ResultShown,
    // an operator must display nothing at all.
    EXPECT_EQ(view.Displays(), cell.displays);
    EXPECT_EQ(state.PendingOperator, cell.next);
  }
}

}  // namespace
}  // namespace dentaku
