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
#include "printers.h"
#include "recording_view.h"

namespace dentaku {
namespace {

using C = Command;
using P = Pending;
using dentaku::testing::RecordingView;
using dentaku::testing::ViewEvent;

// One button press: the text typed into the entry just before, the command, and what the display,
// Accumulator and PendingOperator must be afterwards.
struct Step {
  std::string entry;
  Command command;
  std::string shownAfter;  // the entry field once the command is done
  float accumulator;
  Pending pending;
  // When a notice is expected, the first recorded view event must be that notice, and the entry
  // must still hold the typed text while it is shown.
  bool notice = false;  // "0で割れません。" shown, with the entry still as typed
};

struct Sequence {
  const char* name;
  std::vector<Step> steps;
};

// gtest calls this to print a parameter, so failing cases and generated test names show the
// sequence name and not a byte dump.
void PrintTo(const Sequence& s, std::ostream* out) {
  *out << s.name;
}

class Sequences : public ::testing::TestWithParam<Sequence> {};

// A sequence starts from a default CalculatorState, the start-up state, and carries that state
// from step to step. Setting view.entry stands for the user typing, and Forget drops the events of
// earlier steps so that only this command's events are checked.
TEST_P(Sequences, ShowAndHoldAsExpected) {
  CalculatorState state;
  RecordingView view;
  int number = 0;
  for (const Step& step : GetParam().steps) {
    SCOPED_TRACE(::testing::Message() << "step " << ++number);
    view.entry = step.entry;
    view.Forget();
    RunCommand(step.command, state, view);
    EXPECT_EQ(view.entry, step.shownAfter);
    // Exact float equality holds because every expected value is a single: 2.25, 3.5 and 1.75 are
    // exact, and 123456792 and 71362 are what the stored singles come to.
    EXPECT_EQ(state.Accumulator, step.accumulator);
    EXPECT_EQ(state.PendingOperator, step.pending);
    // Only the first event is looked at, so a notice must come before any display the command
    // makes.
    const bool noticed = !view.events.empty() && view.events[0].kind == ViewEvent::Kind::Notice;
    EXPECT_EQ(noticed, step.notice);
    if (noticed) {
      EXPECT_EQ(view.events[0].text, "0で割れません。");
      EXPECT_EQ(view.events[0].entryWhileShown, step.entry);
    }
  }
}

// ChainThenClear works left to right: pressing × after 2 + 3 applies the pending + and shows 5,
// and then 4 = gives 20. In TiesToEven, singles near 10^8 lie 8 apart. 100000000 + 4 is exactly
// halfway, so it rounds to the even neighbour 100000000. Adding 12 gives 100000012, halfway
// between 100000008 and 100000016, and it rounds to 100000016, whose pattern is even.
INSTANTIATE_TEST_SUITE_P(
    Typical, Sequences,
    ::testing::Values(Sequence{"ChainThenClear",
                               {{"2", C::Add, "2", 2, P::Add},
                                {"3", C::Multiply, "5", 5, P::Multiply},
                                {"4", C::Equals, "20", 20, P::ResultShown},
                                {"20", C::Subtract, "20", 20, P::Subtract},
                                {"5", C::Equals, "15", 15, P::ResultShown},
                                {"15", C::Equals, "15", 15, P::ResultShown},
                                {"15", C::Clear, "0", 0, P::Ready}}},
                      Sequence{"ZeroDivisorThenGoOn",
                               {{"8", C::Divide, "8", 8, P::Divide},
                                {"0", C::Equals, "8", 8, P::ResultShown, true},
                                {"8", C::Add, "8", 8, P::Add},
                                {"2", C::Equals, "10", 10, P::ResultShown}}},
                      Sequence{"TiesToEven",
                               {{"100000000", C::Add, "100000000", 100000000, P::Add},
                                {"4", C::Add, "100000000", 100000000, P::Add},
                                {"12", C::Equals, "100000016", 100000016, P::ResultShown}}}),
    testing::ByName());

// In EqualsInReadyShowsAccumulator, the first = reads nothing and shows the start-up 0. The +
// after it, from ResultShown, loads nothing, so Accumulator stays 0 and 5 = gives 5. In
// NumberAfterEqualsIsNoNewFirstNumber, 7 typed after = is ignored by +, so 5 + 7 = 12, and a later
// = with 9 typed only shows 12 again.
INSTANTIATE_TEST_SUITE_P(LeftToRight, Sequences,
                         ::testing::Values(Sequence{"EqualsInReadyShowsAccumulator",
                                                    {{"7", C::Equals, "0", 0, P::ResultShown},
                                                     {"7", C::Add, "7", 0, P::Add},
                                                     {"5", C::Equals, "5", 5, P::ResultShown}}},
                                           Sequence{"OperatorTwiceRereadsTheResult",
                                                    {{"2", C::Add, "2", 2, P::Add},
                                                     {"2", C::Add, "4", 4, P::Add},
                                                     {"4", C::Add, "8", 8, P::Add},
                                                     {"8", C::Equals, "16", 16, P::ResultShown}}},
                                           Sequence{"OperatorThenEquals",
                                                    {{"2", C::Add, "2", 2, P::Add},
                                                     {"2", C::Equals, "4", 4, P::ResultShown}}},
                                           Sequence{"NumberAfterEqualsIsNoNewFirstNumber",
                                                    {{"5", C::Add, "5", 5, P::Add},
                                                     {"0", C::Equals, "5", 5, P::ResultShown},
                                                     {"7", C::Add, "7", 5, P::Add},
                                                     {"7", C::Equals, "12", 12, P::ResultShown},
                                                     {"9", C::Equals, "12", 12, P::ResultShown}}},
                                           Sequence{
                                               "Quotients",
                                               {{"9", C::Divide, "9", 9, P::Divide},
                                                {"4", C::Equals, "2.25", 2.25f, P::ResultShown},
                                                {"7", C::Clear, "0", 0, P::Ready},
                                                {"7", C::Divide, "7", 7, P::Divide},
                                                {"2", C::Divide, "3.5", 3.5f, P::Divide},
                                                {"2", C::Equals, "1.75", 1.75f, P::ResultShown},
                                                {"0", C::Clear, "0", 0, P::Ready},
                                                {"0.5", C::Subtract, "0.5", 0.5f, P::Subtract},
                                                {"2", C::Equals, "-1.5", -1.5f, P::ResultShown}}}),
                         testing::ByName());

// An entry is shown as the single it is stored as, to 15 significant digits, with an E exponent
// when it is large or small. 123456789 becomes 123456792, since singles there are 8 apart. 10^8 +
// 1 is under half that gap and is lost. 1e-30 × 1e-30 falls below the smallest subnormal and
// becomes 0 without a failure. 1e-40 is stored as 71362 × 2^-149 and 1e-45 as 2^-149, so the
// quotient is exactly 71362.
INSTANTIATE_TEST_SUITE_P(
    SinglePrecision, Sequences,
    ::testing::Values(Sequence{"EntryShownAsStored",
                               {{"0.1", C::Add, "0.100000001490116", 0.1f, P::Add},
                                {"0", C::Clear, "0", 0, P::Ready},
                                {"123456789", C::Add, "123456792", 123456792, P::Add}}},
                      Sequence{"SumBelowHalfAnUlpIsLost",
                               {{"100000000", C::Add, "100000000", 100000000, P::Add},
                                {"1", C::Equals, "100000000", 100000000, P::ResultShown}}},
                      Sequence{"UnderflowIsSilent",
                               {{"1e-30", C::Multiply, "1.00000000317108E-30", 1e-30f, P::Multiply},
                                {"1e-30", C::Equals, "0", 0, P::ResultShown}}},
                      Sequence{
                          "LargestFiniteEntryIsAccepted",
                          {{"3.4028235e38", C::Add, "3.40282346638529E38", 3.4028235e38f, P::Add}}},
                      Sequence{"SubnormalDivisorIsNoZero",
                               {{"1e-40", C::Divide, "9.99994610111476E-41", 1e-40f, P::Divide},
                                {"1e-45", C::Equals, "71362", 71362, P::ResultShown}}}),
    testing::ByName());

// The stored divisor decides what counts as zero: -0 and 1e-50, which is stored as 0, both give
// the notice. Accumulator keeps 8, and the pressed operator still becomes pending. A zero dividend
// is no divisor, so 0 ÷ 5 gives 0 with no notice.
INSTANTIATE_TEST_SUITE_P(
    ZeroDivisor, Sequences,
    ::testing::Values(Sequence{"NoticeAfterOperatorKeepsTheOperator",
                               {{"8", C::Divide, "8", 8, P::Divide},
                                {"0", C::Add, "8", 8, P::Add, true},
                                {"2", C::Equals, "10", 10, P::ResultShown}}},
                      Sequence{"NegativeZero",
                               {{"8", C::Divide, "8", 8, P::Divide},
                                {"-0", C::Equals, "8", 8, P::ResultShown, true}}},
                      Sequence{"StoredAsZero",
                               {{"8", C::Divide, "8", 8, P::Divide},
                                {"1e-50", C::Divide, "8", 8, P::Divide, true}}},
                      Sequence{"ZeroAsFirstNumberIsNoDivisor",
                               {{"0", C::Divide, "0", 0, P::Divide},
                                {"5", C::Equals, "0", 0, P::ResultShown}}}),
    testing::ByName());

// The entry's text does not matter to a command that reads nothing.
TEST(CommandsThatReadNothing, IgnoreAnyEntry) {
  struct Case {
    Pending state;
    Command command;
  };
  // These pairs are the ones the transition table marks as reading nothing: an operator or = after
  // a result, = in Ready, and Clear in any state. An empty entry, "abc" or "1e39" would throw if
  // it were read, so both no throw and zero reads are required.
  for (const Case c : {Case{P::ResultShown, C::Add}, Case{P::ResultShown, C::Divide},
                       Case{P::ResultShown, C::Equals}, Case{P::Ready, C::Equals},
                       Case{P::Ready, C::Clear}, Case{P::Multiply, C::Clear}}) {
    for (const char* entry : {"", "abc", "1e39"}) {
      CalculatorState state{5, 1, c.state};
      RecordingView view(entry);
      EXPECT_NO_THROW(RunCommand(c.command, state, view))
          << static_cast<char>(c.state) << " '" << entry << "'";
      EXPECT_EQ(view.reads, 0);
    }
  }
}

// Comparing the bit patterns tells +0 from -0, which == would not. Taking the address twice shows
// that every call returns the same object.
TEST(ProcessCalculatorState, StartsAtZeroZeroReadyAndIsOneSet) {
  CalculatorState& state = ProcessCalculatorState();
  EXPECT_EQ(std::bit_cast<std::uint32_t>(state.Accumulator), 0u);
  EXPECT_EQ(std::bit_cast<std::uint32_t>(state.Operand), 0u);
  EXPECT_EQ(state.PendingOperator, P::Ready);
  EXPECT_EQ(&state, &ProcessCalculatorState());
}

// Starting from negative zeros, Clear must store positive zeros. A bit comparison is needed for
// that, because -0.0f == 0 is true. Clear must also display "0" exactly once.
TEST(Clear, ResetsToPositiveZeros) {
  CalculatorState state{-0.0f, -0.0f, P::Subtract};
  RecordingView view("abc");
  RunCommand(C::Clear, state, view);
  EXPECT_EQ(std::bit_cast<std::uint32_t>(state.Accumulator), 0u);
  EXPECT_EQ(std::bit_cast<std::uint32_t>(state.Operand), 0u);
  EXPECT_EQ(view.Displays(), std::vector<std::string>{"0"});
}

}  // namespace
}  // namespace dentaku
