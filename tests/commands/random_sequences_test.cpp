// Long random command sequences over a pool of entries (numbers, non-numbers and values at
// and past the single range), checking the invariants after every command.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "calculator/calculator_state.h"
#include "calculator/commands.h"
#include "calculator/failures.h"
#include "recording_view.h"

namespace dentaku {
namespace {

using dentaku::testing::RecordingView;

struct PoolEntry {
  const char* text;
  // The single that the entry is stored as; empty when it is no number or overflows.
  std::optional<std::uint32_t> stored;
};

// Stored patterns worked out by hand from each text's exact value.
const PoolEntry kPool[] = {
    {"0", 0x00000000},
    {"-0", 0x80000000},
    {"1e-50", 0x00000000},
    {"-1e-50", 0x80000000},
    {"1e-45", 0x00000001},
    {"2", 0x40000000},
    {"-3", 0xC0400000},
    {"0.1", 0x3DCCCCCD},
    {"7", 0x40E00000},
    {"1e30", 0x7149F2CA},
    {"-1e30", 0xF149F2CA},
    {"1e-30", 0x0DA24260},
    {"3.4028235e38", 0x7F7FFFFF},
    {"-3.4028235e38", 0xFF7FFFFF},
    {"3.4028236e38", std::nullopt},
    {"1e39", std::nullopt},
    {"abc", std::nullopt},
    {"", std::nullopt},
    {" 1 2", std::nullopt},
};

bool IsOneOfTheSix(Pending state) {
  const char c = static_cast<char>(state);
  return c == '=' || c == '+' || c == '-' || c == '*' || c == '/' || c == 'd';
}
bool IsOperator(Pending state) {
  const char c = static_cast<char>(state);
  return c == '+' || c == '-' || c == '*' || c == '/';
}
std::uint32_t Bits(float f) {
  return std::bit_cast<std::uint32_t>(f);
}

TEST(RandomSequences, KeepTheInvariantsAfterEveryCommand) {
  std::mt19937 rng(20240601);
  std::uniform_int_distribution<int> pickCommand(0, 5);
  std::uniform_int_distribution<std::size_t> pickEntry(0, std::size(kPool) - 1);
  CalculatorState state;
  RecordingView view;
  // The single that the text now in the entry is stored as.
  std::optional<std::uint32_t> entryStored = 0;
  int failures = 0;
  for (int i = 0; i < 20000 && failures < 5; ++i) {
    // Half the time the user types over the display, otherwise the shown text is read back.
    if (rng() & 1) {
      const PoolEntry& typed = kPool[pickEntry(rng)];
      view.entry = typed.text;
      entryStored = typed.stored;
    }
    const auto command = static_cast<Command>(pickCommand(rng));
    const CalculatorState before = state;
    const std::string entryBefore = view.entry;
    view.Forget();
    bool failed = false;
    bool overflow = false;
    try {
      RunCommand(command, state, view);
    } catch (const EOverflow&) {
      failed = overflow = true;
    } catch (const EConvertError&) {
      failed = true;
    }

    const auto trace = ::testing::Message()
                       << "command " << i << " (" << static_cast<int>(command) << ") in state "
                       << static_cast<char>(before.PendingOperator) << " with entry '"
                       << entryBefore << "'";
    const bool ok = std::isfinite(state.Accumulator) && std::isfinite(state.Operand) &&
                    IsOneOfTheSix(state.PendingOperator);
    if (!ok) ADD_FAILURE() << trace << ": a cell holds no legal value";
    failures += !ok;
    if (!failed) {
      // Every display text reads back as the Accumulator, negative zero as "0".
      if (!view.events.empty())
        entryStored = Bits(state.Accumulator == 0 ? 0.0f : state.Accumulator);
      continue;
    }

    // A failed command changed only Operand, and that only to the value just loaded when
    // the arithmetic overflowed.
    const bool operandKept = Bits(state.Operand) == Bits(before.Operand);
    const bool operandLoaded = overflow && IsOperator(before.PendingOperator) && entryStored &&
                               Bits(state.Operand) == *entryStored;
    const bool untouched = Bits(state.Accumulator) == Bits(before.Accumulator) &&
                           state.PendingOperator == before.PendingOperator &&
                           view.entry == entryBefore && view.events.empty() &&
                           (operandKept || operandLoaded);
    if (!untouched) ADD_FAILURE() << trace << ": the failed command changed the state";
    failures += !untouched;
  }
}

}  // namespace
}  // namespace dentaku
