#include "requests.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <utility>

#include "calculator/calculator_state.h"
#include "calculator/commands.h"
#include "calculator/decimal_separator.h"
#include "calculator/failures.h"
#include "calculator/number_to_text.h"
#include "calculator/text_to_number.h"
#include "escape_codec.h"
#include "window/form_description.h"

namespace dentaku {

namespace {

using Lines = std::vector<std::string>;

Lines Error(std::string_view reason) {
  return {"error " + std::string(reason)};
}

std::string Hex(std::uint64_t value, int digits) {
  char buffer[17];
  std::snprintf(buffer, sizeof buffer, "%0*llX", digits, static_cast<unsigned long long>(value));
  return buffer;
}

std::optional<std::uint32_t> ParseBits(std::string_view hex) {
  if (hex.size() != 8) return std::nullopt;
  std::uint32_t bits = 0;
  for (const char c : hex) {
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    if (digit < 0) return std::nullopt;
    bits = bits << 4 | static_cast<std::uint32_t>(digit);
  }
  return bits;
}

// Besides the captions of the form, "/" and "C" name the two buttons whose captions are
// not ASCII.
constexpr std::array<std::pair<std::string_view, Command>, 2> kAsciiNames = {{
    {"/", Command::Divide},
    {"C", Command::Clear},
}};

std::optional<Command> ButtonNamed(std::string_view name) {
  for (const ControlDescription& control : kForm1Controls)
    if (control.kind == ControlKind::Button && control.caption == name) return control.onClick;
  for (const auto& [ascii, command] : kAsciiNames)
    if (ascii == name) return command;
  return std::nullopt;
}

Lines Parse(std::string_view text) {
  try {
    const Extended value = TextToNumber(text);
    std::string line = "value " + Hex(value.signExponent, 4) + ":" + Hex(value.significand, 16);
    const std::optional<float> single = NarrowToSingle(value);
    line += single ? " single " + Hex(std::bit_cast<std::uint32_t>(*single), 8)
                   : std::string(" single overflow");
    return {line};
  } catch (const EConvertError& failure) {
    return {"EConvertError " + EscapeText(failure.Message())};
  }
}

Lines Show(std::string_view hex) {
  const std::optional<std::uint32_t> bits = ParseBits(hex);
  if (!bits) return Error("show needs 8 hex digits");
  return {"text " + EscapeText(NumberToText(std::bit_cast<float>(*bits)))};
}

Lines Press(std::string_view caption, DriverView& view) {
  const std::optional<Command> command = ButtonNamed(caption);
  if (!command) return Error("no such button");
  CalculatorState& state = ProcessCalculatorState();
  std::optional<std::string> failure;
  try {
    RunCommand(*command, state, view);
  } catch (const EOverflow& overflow) {
    failure = "EOverflow " + EscapeText(overflow.Message());
  } catch (const EConvertError& convert) {
    failure = "EConvertError " + EscapeText(convert.Message());
  }
  Lines lines;
  for (const DriverView::Event& event : view.TakeEvents())
    lines.push_back(std::string(event.kind) + " " + EscapeText(event.text));
  if (failure) lines.push_back(*failure);
  lines.push_back("state " + Hex(std::bit_cast<std::uint32_t>(state.Accumulator), 8) + " " +
                  Hex(std::bit_cast<std::uint32_t>(state.Operand), 8) + " " +
                  EscapeText(std::string_view(&state.PendingOperator, 1)));
  return lines;
}

}  // namespace

std::vector<std::string> RequestHandler::Handle(std::string_view line) {
  const std::size_t space = line.find(' ');
  const std::string_view name = line.substr(0, space);
  if (name == "reset") {
    if (space != std::string_view::npos) return Error("reset takes no argument");
    ProcessCalculatorState() = CalculatorState{};
    // As after start-up: the window's first activation shows "0", and the driver's
    // separator is "." whatever the locale.
    view_.SetEntry("0");
    SetDecimalSeparator('.');
    return {"ok"};
  }
  if (space == std::string_view::npos) {
    if (name.empty()) return Error("empty request");
    return Error("no argument or unknown request");
  }
  const std::optional<std::string> argument = UnescapeText(line.substr(space + 1));
  if (!argument) return Error("malformed escape");
  if (name == "separator") {
    if (argument->size() != 1) return Error("separator needs one byte");
    SetDecimalSeparator((*argument)[0]);
    return {"ok"};
  }
  if (name == "parse") return Parse(*argument);
  if (name == "show") return Show(*argument);
  if (name == "entry") {
    view_.SetEntry(*argument);
    return {"ok"};
  }
  if (name == "press") return Press(*argument, view_);
  return Error("unknown request");
}

}  // namespace dentaku
