#pragma once
// The form description of TForm1: the data from which the window and its controls are
// built, and the one home of their names, places, captions and what screen readers say
// of them. Values are pixels at 96 dpi, as the window was laid out. Plain data without
// Qt, so that tools and tests can read it too.

#include <array>
#include <optional>
#include <string_view>

#include "calculator/commands.h"

namespace dentaku {

struct WindowDescription {
  std::string_view name;
  int left, top;             // outer top-left corner on the desktop
  int width, height;         // outer size, frame and title bar included
  std::string_view caption;  // also its accessible name
  // The frame assumed where the window system reports none: a sizing border on every
  // side and a title bar above, as a usual desktop draws them at 96 dpi.
  int usualBorder, usualTitleBar;
};

inline constexpr WindowDescription kForm1Window = {"Form1", 192, 114, 232, 267, "Form1", 4, 19};

enum class ControlKind { Edit, Button };

struct ControlDescription {
  ControlKind kind;
  std::string_view name;
  int left, top, width, height;
  std::string_view caption;
  int tabOrder;
  std::optional<Command> onClick;  // the command its click handler runs; its one home
  // What a screen reader says of it: a bare symbol would be read out by the speech
  // synthesizer's own symbol table, so each control is named for what it does.
  std::string_view accessibleName, accessibleDescription;
};

// In creation order, which is also the stacking order.
inline constexpr std::array<ControlDescription, 7> kForm1Controls = {{
    {ControlKind::Edit, "Edit1", 24, 24, 177, 20, "", 0, std::nullopt, "数値",
     "数値の入力と計算結果"},
    {ControlKind::Button, "Button1", 24, 64, 81, 41, "+", 1, Command::Add, "足す",
     "ここまでの計算結果に次の数値を足す"},
    {ControlKind::Button, "Button2", 120, 64, 83, 41, "-", 2, Command::Subtract, "引く",
     "ここまでの計算結果から次の数値を引く"},
    {ControlKind::Button, "Button3", 24, 120, 81, 41, "*", 3, Command::Multiply, "掛ける",
     "ここまでの計算結果に次の数値を掛ける"},
    {ControlKind::Button, "Button4", 120, 120, 83, 41, "÷", 4, Command::Divide, "割る",
     "ここまでの計算結果を次の数値で割る"},
    {ControlKind::Button, "Button5", 24, 176, 81, 41, "=", 5, Command::Equals, "計算する",
     "計算して結果を表示する"},
    {ControlKind::Button, "Button6", 120, 176, 83, 41, "クリア", 6, Command::Clear, "クリア",
     "計算を取り消して0に戻す"},
}};

// The entry field sizes its height to its font: line height plus eight single borders.
// Edit1's stored height (20) is that sum at the designed text height of 12, and the
// form never scales it: the borders do not grow with the font.
inline constexpr int kEntryBorderAllowance = 8;

}  // namespace dentaku
