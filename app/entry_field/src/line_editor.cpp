/*
 * Keeps text, caret and anchor consistent through every edit. Edits go through Replace, which
 * changes the text, collapses the caret after the new text, records the change in the undo history
 * and queues it for TakeChanges. SetText, Undo and Redo queue their own changes without Replace,
 * so the widget learns of every change from the one list.
 */
#include "line_editor.h"

#include <algorithm>

#include "text_steps.h"

namespace dentaku {

QString LineEditor::SelectedText() const {
  return text_.mid(SelectionStart(), SelectionEnd() - SelectionStart());
}

void LineEditor::SetText(QString text) {
  // A whole-text change is queued only when the text differs, but undo is cleared and the caret
  // moved to the end either way.
  if (text != text_) changes_.push_back({0, text_, text.size()});
  text_ = std::move(text);
  caret_ = anchor_ = text_.size();
  history_.Clear();
}

void LineEditor::MoveCaret(qsizetype position, bool extendSelection) {
  // A position past the text is clamped: 12 in a 5-unit text becomes 5.
  position = std::clamp<qsizetype>(position, 0, text_.size());
  // Only a real move ends the typing step, so Home with the caret already at 0 leaves the run
  // open.
  if (position != caret_) history_.Separate();
  caret_ = position;
  if (!extendSelection) anchor_ = position;
}

void LineEditor::Select(qsizetype anchor, qsizetype caret) {
  anchor_ = std::clamp<qsizetype>(anchor, 0, text_.size());
  caret_ = std::clamp<qsizetype>(caret, 0, text_.size());
}

void LineEditor::SelectAll() {
  history_.Separate();
  Select(0, text_.size());
}

void LineEditor::Type(const QString& text) {
  Replace(SelectionStart(), SelectionEnd() - SelectionStart(), text, EditKind::Typing);
}

void LineEditor::Paste(const QString& text) {
  // Separating on both sides keeps a paste out of the typing step before it and the one after it.
  history_.Separate();
  Replace(SelectionStart(), SelectionEnd() - SelectionStart(), text, EditKind::Other);
  history_.Separate();
}

void LineEditor::Backspace() {
  if (HasSelection()) {
    Replace(SelectionStart(), SelectionEnd() - SelectionStart(), {}, EditKind::Backspace);
  } else {
    const qsizetype length = BackspaceLength(text_, caret_);
    Replace(caret_ - length, length, {}, EditKind::Backspace);
  }
}

void LineEditor::Delete() {
  if (HasSelection()) {
    Replace(SelectionStart(), SelectionEnd() - SelectionStart(), {}, EditKind::Delete);
  } else {
    Replace(caret_, NextGrapheme(text_, caret_) - caret_, {}, EditKind::Delete);
  }
}

void LineEditor::RemoveSelection() {
  if (!HasSelection()) return;
  Replace(SelectionStart(), SelectionEnd() - SelectionStart(), {}, EditKind::Other);
  history_.Separate();
}

void LineEditor::ReplaceStretch(qsizetype start, qsizetype length, const QString& text) {
  start = std::clamp<qsizetype>(start, 0, text_.size());
  // An input method's request is clamped to the text: start 8 with length 4 in a 10-unit text
  // becomes start 8, length 2.
  length = std::clamp<qsizetype>(length, 0, text_.size() - start);
  Replace(start, length, text, EditKind::Typing);
}

// The one place where the text changes by an edit.
void LineEditor::Replace(qsizetype start, qsizetype length, const QString& text, EditKind kind) {
  // An empty replacement changes nothing and records nothing, so it opens no undo step.
  if (length == 0 && text.isEmpty()) return;
  const CaretState before{caret_, anchor_};
  // Read before the edit, because afterwards caret and anchor are collapsed.
  const bool removesSelection = HasSelection();
  TextChange change{start, text_.mid(start, length), text.size()};
  if (start == 0 && length == text_.size())
    text_ = text;  // takes the new text over without a copy: a whole paste stays one string
  else
    text_.replace(start, length, text);
  // Replacing 3 units at 2 in "abcdefg" with "XY" leaves caret and anchor both at 4.
  caret_ = anchor_ = start + text.size();
  history_.Record(change, kind, removesSelection, before, {caret_, anchor_});
  changes_.push_back(std::move(change));
}

void LineEditor::Undo() {
  if (const auto state = history_.Undo(text_, changes_)) Restore(*state);
}

void LineEditor::Redo() {
  if (const auto state = history_.Redo(text_, changes_)) Restore(*state);
}

void LineEditor::Restore(const CaretState& state) {
  // The restored caret and anchor are clamped to the restored text.
  caret_ = std::clamp<qsizetype>(state.caret, 0, text_.size());
  anchor_ = std::clamp<qsizetype>(state.anchor, 0, text_.size());
}

std::vector<TextChange> LineEditor::TakeChanges() {
  // Exchanging leaves an empty list behind, so each change is handed out only once.
  return std::exchange(changes_, {});
}

}  // namespace dentaku
