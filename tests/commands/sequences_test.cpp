// Command sequences from start-up, each step with the text in the entry when the button is
// pressed and what the calculator shows and holds afterwards.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "calculator/calculator_state.h"
#include "calculator/commands.h"
#include "fake_view.h"

namespace dentaku {
namespace {

using C = Command;
using dentaku::testing::FakeView;
using dentaku::testing::ViewEvent;

struct Step {
  std::string entry;
  Command command;
  std::string shownAfter;  // the entry field once the command is done
  float accumulator;
  char pending;
  bool notice = false;  // "0で割れません。" shown, with the entry still as typed
};

struct Sequence {
  const char* name;
  std::vector<Step> steps;
};

void PrintTo(const Sequence& s, std::ostream* out) {
  *out << s.name;
}

class Sequences : public ::testing::TestWithParam<Sequence> {};

TEST_P(Sequences, ShowAndHoldAsExpected) {
  CalculatorState state;
  FakeView view;
  int number = 0;
  for (const Step& step : GetParam().steps) {
    SCOPED_TRACE(::testing::Message() << "step " << ++number);
    view.entry = step.entry;
    view.Forget();
    RunCommand(step.command, state, view);
    EXPECT_EQ(view.entry, step.shownAfter);
    EXPECT_EQ(state.Accumulator, step.accumulator);
    EXPECT_EQ(state.PendingOperator, step.pending);
    const bool noticed = !view.events.empty() && view.events[0].kind == ViewEvent::Kind::Notice;
    EXPECT_EQ(noticed, step.notice);
    if (noticed) {
      EXPECT_EQ(view.events[0].text, "0で割れません。");
      EXPECT_EQ(view.events[0].entryWhileShown, step.entry);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Worked, Sequences,
                         ::testing::Values(Sequence{"ChainThenClear",
                                                    {{"2", C::Add, "2", 2, '+'},
                                                     {"3", C::Multiply, "5", 5, '*'},
                                                     {"4", C::Equals, "20", 20, 'd'},
                                                     {"20", C::Subtract, "20", 20, '-'},
                                                     {"5", C::Equals, "15", 15, 'd'},
                                                     {"15", C::Equals, "15", 15, 'd'},
                                                     {"15", C::Clear, "0", 0, '='}}},
                                           Sequence{"ZeroDivisorThenGoOn",
                                                    {{"8", C::Divide, "8", 8, '/'},
                                                     {"0", C::Equals, "8", 8, 'd', true},
                                                     {"8", C::Add, "8", 8, '+'},
                                                     {"2", C::Equals, "10", 10, 'd'}}},
                                           Sequence{
                                               "TiesToEven",
                                               {{"100000000", C::Add, "100000000", 100000000, '+'},
                                                {"4", C::Add, "100000000", 100000000, '+'},
                                                {"12", C::Equals, "100000016", 100000016, 'd'}}}),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(LeftToRight, Sequences,
                         ::testing::Values(Sequence{"EqualsInReadyShowsAccumulator",
                                                    {{"7", C::Equals, "0", 0, 'd'},
                                                     {"7", C::Add, "7", 0, '+'},
                                                     {"5", C::Equals, "5", 5, 'd'}}},
                                           Sequence{"OperatorTwiceRereadsTheResult",
                                                    {{"2", C::Add, "2", 2, '+'},
                                                     {"2", C::Add, "4", 4, '+'},
                                                     {"4", C::Add, "8", 8, '+'},
                                                     {"8", C::Equals, "16", 16, 'd'}}},
                                           Sequence{"OperatorThenEquals",
                                                    {{"2", C::Add, "2", 2, '+'},
                                                     {"2", C::Equals, "4", 4, 'd'}}},
                                           Sequence{"NumberAfterEqualsIsNoNewFirstNumber",
                                                    {{"5", C::Add, "5", 5, '+'},
                                                     {"0", C::Equals, "5", 5, 'd'},
                                                     {"7", C::Add, "7", 5, '+'},
                                                     {"7", C::Equals, "12", 12, 'd'},
                                                     {"9", C::Equals, "12", 12, 'd'}}},
                                           Sequence{"Quotients",
                                                    {{"9", C::Divide, "9", 9, '/'},
                                                     {"4", C::Equals, "2.25", 2.25f, 'd'},
                                                     {"7", C::Clear, "0", 0, '='},
                                                     {"7", C::Divide, "7", 7, '/'},
                                                     {"2", C::Divide, "3.5", 3.5f, '/'},
                                                     {"2", C::Equals, "1.75", 1.75f, 'd'},
                                                     {"0", C::Clear, "0", 0, '='},
                                                     {"0.5", C::Subtract, "0.5", 0.5f, '-'},
                                                     {"2", C::Equals, "-1.5", -1.5f, 'd'}}}),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    SinglePrecision, Sequences,
    ::testing::Values(Sequence{"EntryShownAsStored",
                               {{"0.1", C::Add, "0.100000001490116", 0.1f, '+'},
                                {"0", C::Clear, "0", 0, '='},
                                {"123456789", C::Add, "123456792", 123456792, '+'}}},
                      Sequence{"SumBelowHalfAnUlpIsLost",
                               {{"100000000", C::Add, "100000000", 100000000, '+'},
                                {"1", C::Equals, "100000000", 100000000, 'd'}}},
                      Sequence{"UnderflowIsSilent",
                               {{"1e-30", C::Multiply, "1.00000000317108E-30", 1e-30f, '*'},
                                {"1e-30", C::Equals, "0", 0, 'd'}}},
                      Sequence{
                          "LargestFiniteEntryIsAccepted",
                          {{"3.4028235e38", C::Add, "3.40282346638529E38", 3.4028235e38f, '+'}}},
                      Sequence{"SubnormalDivisorIsNoZero",
                               {{"1e-40", C::Divide, "9.99994610111476E-41", 1e-40f, '/'},
                                {"1e-45", C::Equals, "71362", 71362, 'd'}}}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    ZeroDivisor, Sequences,
    ::testing::Values(
        Sequence{"NoticeAfterOperatorKeepsTheOperator",
                 {{"8", C::Divide, "8", 8, '/'},
                  {"0", C::Add, "8", 8, '+', true},
                  {"2", C::Equals, "10", 10, 'd'}}},
        Sequence{"NegativeZero",
                 {{"8", C::Divide, "8", 8, '/'}, {"-0", C::Equals, "8", 8, 'd', true}}},
        Sequence{"StoredAsZero",
                 {{"8", C::Divide, "8", 8, '/'}, {"1e-50", C::Divide, "8", 8, '/', true}}},
        Sequence{"ZeroAsFirstNumberIsNoDivisor",
                 {{"0", C::Divide, "0", 0, '/'}, {"5", C::Equals, "0", 0, 'd'}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The entry's text does not matter to a command that reads nothing.
TEST(CommandsThatReadNothing, IgnoreAnyEntry) {
  struct Case {
    char state;
    Command command;
  };
  for (const Case c : {Case{'d', C::Add}, Case{'d', C::Divide}, Case{'d', C::Equals},
                       Case{'=', C::Equals}, Case{'=', C::Clear}, Case{'*', C::Clear}}) {
    for (const char* entry : {"", "abc", "1e39"}) {
      CalculatorState state{5, 1, c.state};
      FakeView view(entry);
      EXPECT_NO_THROW(RunCommand(c.command, state, view)) << c.state << " '" << entry << "'";
      EXPECT_EQ(view.reads, 0);
    }
  }
}

TEST(ProcessCalculatorState, StartsAtZeroZeroReadyAndIsOneSet) {
  CalculatorState& state = ProcessCalculatorState();
  EXPECT_EQ(std::bit_cast<std::uint32_t>(state.Accumulator), 0u);
  EXPECT_EQ(std::bit_cast<std::uint32_t>(state.Operand), 0u);
  EXPECT_EQ(state.PendingOperator, '=');
  EXPECT_EQ(&state, &ProcessCalculatorState());
}

TEST(Clear, ResetsToPositiveZeros) {
  CalculatorState state{-0.0f, -0.0f, '-'};
  FakeView view("abc");
  RunCommand(C::Clear, state, view);
  EXPECT_EQ(std::bit_cast<std::uint32_t>(state.Accumulator), 0u);
  EXPECT_EQ(std::bit_cast<std::uint32_t>(state.Operand), 0u);
  EXPECT_EQ(view.Displays(), std::vector<std::string>{"0"});
}

}  // namespace
}  // namespace dentaku
