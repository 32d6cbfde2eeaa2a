/*
 * Turns a key event into an editing action, decides whether its text is typed, and tells which
 * keys the field claims before the window's shortcuts can take them. Actions come from the
 * platform's standard bindings tried in table order, with Backspace checked after them; nothing
 * here touches the field.
 */
#include "edit_keys.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <array>

#include "utf16/surrogate_pairs.h"

namespace dentaku {

namespace {

struct KeyBinding {
  QKeySequence::StandardKey key;
  EditAction action;
};

// The platform's standard keys that a line edit answers, in the order it tries them
// (the first match wins where a platform binds one key twice).
constexpr std::array kKeyBindings = {
    KeyBinding{QKeySequence::Undo, EditAction::Undo},
    KeyBinding{QKeySequence::Redo, EditAction::Redo},
    KeyBinding{QKeySequence::SelectAll, EditAction::SelectAll},
    KeyBinding{QKeySequence::Copy, EditAction::Copy},
    KeyBinding{QKeySequence::Paste, EditAction::Paste},
    KeyBinding{QKeySequence::Cut, EditAction::Cut},
    KeyBinding{QKeySequence::DeleteEndOfLine, EditAction::CutToEndOfLine},
    KeyBinding{QKeySequence::MoveToStartOfLine, EditAction::Home},
    KeyBinding{QKeySequence::MoveToStartOfBlock, EditAction::Home},
    KeyBinding{QKeySequence::MoveToEndOfLine, EditAction::End},
    KeyBinding{QKeySequence::MoveToEndOfBlock, EditAction::End},
    KeyBinding{QKeySequence::SelectStartOfLine, EditAction::SelectToHome},
    KeyBinding{QKeySequence::SelectStartOfBlock, EditAction::SelectToHome},
    KeyBinding{QKeySequence::SelectEndOfLine, EditAction::SelectToEnd},
    KeyBinding{QKeySequence::SelectEndOfBlock, EditAction::SelectToEnd},
    KeyBinding{QKeySequence::MoveToNextChar, EditAction::Right},
    KeyBinding{QKeySequence::SelectNextChar, EditAction::SelectRight},
    KeyBinding{QKeySequence::MoveToPreviousChar, EditAction::Left},
    KeyBinding{QKeySequence::SelectPreviousChar, EditAction::SelectLeft},
    KeyBinding{QKeySequence::MoveToNextWord, EditAction::WordRight},
    KeyBinding{QKeySequence::MoveToPreviousWord, EditAction::WordLeft},
    KeyBinding{QKeySequence::SelectNextWord, EditAction::SelectWordRight},
    KeyBinding{QKeySequence::SelectPreviousWord, EditAction::SelectWordLeft},
    KeyBinding{QKeySequence::Delete, EditAction::Delete},
    KeyBinding{QKeySequence::DeleteEndOfWord, EditAction::DeleteWordRight},
    KeyBinding{QKeySequence::DeleteStartOfWord, EditAction::DeleteWordLeft},
    KeyBinding{QKeySequence::DeleteCompleteLine, EditAction::CutLine},
};

}  // namespace

std::optional<EditAction> ActionForKey(const QKeyEvent& event) {
  // QKeyEvent::matches uses the platform's key bindings, so one action can come from different
  // keys on different desktops.
  for (const KeyBinding& binding : kKeyBindings) {
    if (!event.matches(binding.key)) continue;
#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
    // Ctrl+Shift+Insert pastes the X selection on X11 desktops.
    if (binding.action == EditAction::Paste && event.key() == Qt::Key_Insert &&
        event.modifiers() == (Qt::ControlModifier | Qt::ShiftModifier))
      return EditAction::PasteSelection;
#endif
    return binding.action;
  }
  // Backspace has no entry in the table, so it is checked after it: any modifiers that include
  // Ctrl delete the word before the caret, and all others delete back.
  if (event.key() == Qt::Key_Backspace)
    return event.modifiers() & Qt::ControlModifier ? EditAction::DeleteWordLeft
                                                   : EditAction::Backspace;
  // Nothing means the key asks for no editing action.
  return std::nullopt;
}

bool IsTypedText(const QKeyEvent& event) {
  const QString text = event.text();
  if (text.isEmpty()) return false;
  const QChar first = text.front();
  // Format characters pass even with Ctrl held, because they are checked before the modifiers.
  if (first.category() == QChar::Other_Format) return true;  // ZWJ, RLM and the like
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  // Only these two exact combinations are rejected; Ctrl together with Alt or Meta goes on to the
  // tests below.
  if (modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
    return false;  // AltGr (Ctrl+Alt) still types
  // isPrint looks at the first code unit alone, so the other tests let more through: private-use
  // characters and the case SplitsSurrogatePair finds at index 1.
  return first.isPrint() || first.category() == QChar::Other_PrivateUse ||
         SplitsSurrogatePair(text, 1);
}

bool OverridesShortcut(const QKeyEvent& event) {
  // A key with an editing action is claimed whatever its modifiers, so the window cannot take
  // Ctrl+Z, say, away from the field.
  if (ActionForKey(event)) return true;
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  // Beyond the actions, only unmodified, shifted or keypad keys are claimed; other Ctrl or Alt
  // combinations are left to shortcuts.
  if (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier &&
      modifiers != Qt::KeypadModifier)
    return false;
  switch (event.key()) {
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Right:
      return true;
    default:
      // Key_Escape is the first of Qt's special key codes, so every lower code is a character key
      // such as a letter, a digit or space.
      return event.key() < Qt::Key_Escape;  // the keys that type
  }
}

}  // namespace dentaku
