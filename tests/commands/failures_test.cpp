// Each way a command can fail: which failure, with which message, and exactly what survives
// in the cells, the display and PendingOperator; a clear afterwards always starts over.

#include "calculator/failures.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

#include "calculator/calculator_state.h"
#include "calculator/commands.h"
#include "printers.h"
#include "recording_view.h"

namespace dentaku {
namespace {

using C = Command;
using P = Pending;
using dentaku::testing::RecordingView;

constexpr float kMax = 3.4028235e38f;  // largest finite single, 0x7F7FFFFF

enum class Failure { Convert, Overflow };

struct Row {
  const char* where;
  CalculatorState before;
  std::string entry;
  Command command;
  Failure failure;
  float operandAfter;  // Operand keeps the value just loaded when the arithmetic overflows
};

const Row kRows[] = {
    // The entry is no number, whichever command reads it.
    {"no number into Accumulator", {5, 1, P::Ready}, "abc", C::Add, Failure::Convert, 1},
    {"empty into Operand by equals", {5, 1, P::Add}, "", C::Equals, Failure::Convert, 1},
    {"blank-separated digits", {5, 1, P::Divide}, "1 2", C::Divide, Failure::Convert, 1},
    {"past the extended range", {5, 1, P::Multiply}, "1e5000", C::Multiply, Failure::Convert, 1},
    // The entry overflows single precision on its way into Accumulator (Ready).
    {"just above the rounding limit",
     {5, 1, P::Ready},
     "3.4028236e38",
     C::Add,
     Failure::Overflow,
     1},
    {"1e39", {5, 1, P::Ready}, "1e39", C::Divide, Failure::Overflow, 1},
    {"-1e39", {5, 1, P::Ready}, "-1e39", C::Subtract, Failure::Overflow, 1},
    {"1e500", {5, 1, P::Ready}, "1e500", C::Multiply, Failure::Overflow, 1},
    // The entry overflows on its way into Operand.
    {"into Operand by equals", {5, 1, P::Add}, "1e39", C::Equals, Failure::Overflow, 1},
    {"into Operand by operator",
     {5, 1, P::Divide},
     "-3.4028236e38",
     C::Multiply,
     Failure::Overflow,
     1},
    // The arithmetic result overflows.
    {"product", {1e30f, 1, P::Multiply}, "1e30", C::Equals, Failure::Overflow, 1e30f},
    {"sum", {kMax, 1, P::Add}, "3.4028235e38", C::Add, Failure::Overflow, kMax},
    {"difference", {-kMax, 1, P::Subtract}, "3.4028235e38", C::Equals, Failure::Overflow, kMax},
    {"quotient", {1e30f, 1, P::Divide}, "1e-30", C::Divide, Failure::Overflow, 1e-30f},
    {"quotient by a subnormal", {8, 1, P::Divide}, "1e-45", C::Equals, Failure::Overflow, 1e-45f},
};

TEST(Failures, LeaveTheSurvivingStateAndNothingElse) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.where);
    CalculatorState state = row.before;
    RecordingView view(row.entry);
    try {
      RunCommand(row.command, state, view);
      ADD_FAILURE() << "no failure";
    } catch (const EConvertError& e) {
      EXPECT_EQ(row.failure, Failure::Convert);
      EXPECT_EQ(e.Message(), "'" + row.entry + "' は浮動小数点数ではありません");
    } catch (const EOverflow& e) {
      EXPECT_EQ(row.failure, Failure::Overflow);
      EXPECT_EQ(e.Message(), "浮動小数点数のオーバーフロー");
    }
    EXPECT_EQ(std::bit_cast<std::uint32_t>(state.Accumulator),
              std::bit_cast<std::uint32_t>(row.before.Accumulator));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(state.Operand),
              std::bit_cast<std::uint32_t>(row.operandAfter));
    EXPECT_EQ(state.PendingOperator, row.before.PendingOperator);
    EXPECT_EQ(view.entry, row.entry);
    EXPECT_TRUE(view.events.empty());

    RunCommand(C::Clear, state, view);
    EXPECT_EQ(state.Accumulator, 0);
    EXPECT_EQ(state.Operand, 0);
    EXPECT_EQ(state.PendingOperator, P::Ready);
    EXPECT_EQ(view.entry, "0");
  }
}

// The state that survives a failure fails the same way again, and a good entry goes on.
TEST(Failures, NextCommandRunsAgainstTheSurvivingState) {
  CalculatorState state;
  RecordingView view("1e30");
  RunCommand(C::Multiply, state, view);
  view.entry = "1e30";
  EXPECT_THROW(RunCommand(C::Equals, state, view), EOverflow);
  EXPECT_THROW(RunCommand(C::Equals, state, view), EOverflow);
  EXPECT_EQ(view.entry, "1e30");
  view.entry = "abc";
  EXPECT_THROW(RunCommand(C::Add, state, view), EConvertError);
  view.entry = "2";
  RunCommand(C::Equals, state, view);
  EXPECT_EQ(state.Accumulator, 2e30f);
  EXPECT_EQ(state.PendingOperator, P::ResultShown);
}

}  // namespace
}  // namespace dentaku
