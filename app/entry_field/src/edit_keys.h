#pragma once
// What a key asks of a one-line field: one of a line edit's editing actions, text to
// type, or nothing (the key goes on to the parent). It performs nothing itself.

#include <optional>

class QKeyEvent;

namespace dentaku {

enum class EditAction {
  Undo,
  Redo,
  SelectAll,
  Copy,
  Paste,
  PasteSelection,
  Cut,
  CutToEndOfLine,
  Home,
  End,
  SelectToHome,
  SelectToEnd,
  Right,
  SelectRight,
  Left,
  SelectLeft,
  WordRight,
  WordLeft,
  SelectWordRight,
  SelectWordLeft,
  Delete,
  DeleteWordRight,
  DeleteWordLeft,
  CutLine,
  Backspace,
};

std::optional<EditAction> ActionForKey(const QKeyEvent& event);
// Whether the key's text is for typing into the field (no control character, no
// Ctrl combination; format characters and private use pass).
bool IsTypedText(const QKeyEvent& event);
// Whether the field takes the key before any shortcut of the window could.
bool OverridesShortcut(const QKeyEvent& event);

}  // namespace dentaku
