/*
 * Handle splits a request line at its first space into a name and an escaped argument, sends the
 * argument to reset, separator, parse, show, entry or press, and returns response lines whose
 * texts are passed through EscapeText. The entry text lives in the handler's RecordingView across
 * requests. The calculator state comes from ProcessCalculatorState. Press runs one command, then
 * lists what it displayed and noticed, any failure, and finally the state.
 */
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
  // The %0*llX format zero-pads to the given width in upper case, so Hex(0x3F80, 4) is "3F80". The
  // buffer holds 16 digits plus the terminating NUL.
  std::snprintf(buffer, sizeof buffer, "%0*llX", digits, static_cast<unsigned long long>(value));
  return buffer;
}

std::optional<std::uint32_t> ParseBits(std::string_view hex) {
  // Exactly 8 digits are required, so a value always fits 32 bits; a shorter string is refused
  // even though ParseHex would accept it.
  if (hex.size() != 8) return std::nullopt;
  const std::optional<std::uint64_t> bits = ParseHex(hex);
  if (!bits) return std::nullopt;
  return static_cast<std::uint32_t>(*bits);
}

// Besides the captions of the form, "/" and "C" name the two buttons whose captions are
// not ASCII.
constexpr std::array<std::pair<std::string_view, Command>, 2> kAsciiNames = {{
    {"/", Command::Divide},
    {"C", Command::Clear},
}};

// The form's own captions are tried first, then the ASCII aliases; the first match wins.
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
    // The extended value is written as 4 hex digits of sign and exponent and 16 of significand.
    // After it comes the single it narrows to, or "overflow" when NarrowToSingle gives none.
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
  // The argument is taken as the single's raw bit pattern rather than as a number.
  return {"text " + EscapeText(NumberToText(std::bit_cast<float>(*bits)))};
}

Lines Press(std::string_view caption, testing::RecordingView& view) {
  const std::optional<Command> command = ButtonNamed(caption);
  if (!command) return Error("no such button");
  CalculatorState& state = ProcessCalculatorState();
  std::optional<std::string> failure;
  try {
    // Only these two failures are caught, so display and notice events recorded before the throw
    // are still reported ahead of the failure line.
    RunCommand(*command, state, view);
  } catch (const EOverflow& overflow) {
    failure = "EOverflow " + EscapeText(overflow.Message());
  } catch (const EConvertError& convert) {
    failure = "EConvertError " + EscapeText(convert.Message());
  }
  Lines lines;
  for (const testing::ViewEvent& event : view.events) {
    const std::string_view kind =
        event.kind == testing::ViewEvent::Kind::Display ? "display " : "notice ";
    lines.push_back(std::string(kind) + EscapeText(event.text));
  }
  view.Forget();
  if (failure) lines.push_back(*failure);
  // PendingOperator by its character.
  const char pending = static_cast<char>(state.PendingOperator);
  lines.push_back("state " + Hex(std::bit_cast<std::uint32_t>(state.Accumulator), 8) + " " +
                  Hex(std::bit_cast<std::uint32_t>(state.Operand), 8) + " " +
                  EscapeText(std::string_view(&pending, 1)));
  return lines;
}

}  // namespace

std::vector<std::string> RequestHandler::Handle(std::string_view line) {
  // A request file with CR LF line ends: the raw CR is the line end's, not the argument's.
  if (line.ends_with('\r')) line.remove_suffix(1);
  // The name ends at the first space; everything after it, spaces included, is the argument.
  const std::size_t space = line.find(' ');
  const std::string_view name = line.substr(0, space);
  if (name == "reset") {
    // Even "reset " with a trailing space counts as having an argument and is refused.
    if (space != std::string_view::npos) return Error("reset takes no argument");
    ProcessCalculatorState() = CalculatorState{};
    // As after start-up: the window's first activation shows "0", and the driver's
    // separator is "." whatever the locale.
    view_.entry = "0";
    SetDecimalSeparator('.');
    return {"ok"};
  }
  // Every other request needs a space. An empty argument is allowed, so "entry " empties the
  // entry.
  if (space == std::string_view::npos) {
    if (name.empty()) return Error("empty request");
    return Error("no argument or unknown request");
  }
  const std::optional<std::string> argument = UnescapeText(line.substr(space + 1));
  if (!argument) return Error("malformed escape");
  if (name == "separator") {
    // The one-byte check applies after unescaping, so "separator ," and "separator \x2C" are the
    // same request.
    if (argument->size() != 1) return Error("separator needs one byte");
    SetDecimalSeparator((*argument)[0]);
    return {"ok"};
  }
  if (name == "parse") return Parse(*argument);
  if (name == "show") return Show(*argument);
  if (name == "entry") {
    view_.entry = *argument;
    return {"ok"};
  }
  if (name == "press") return Press(*argument, view_);
  return Error("unknown request");
}

}  // namespace dentaku
