#pragma once
// The text of a one-line field with its caret, its selection and its undo steps, and the
// edits a line edit offers on them. No widget, no painting, no clipboard: the field turns
// keys and mouse into these calls and asks afterwards what changed.

#include <QString>
#include <vector>

#include "edit_history.h"

namespace dentaku {

class LineEditor {
 public:
  const QString& Text() const { return text_; }
  qsizetype Caret() const { return caret_; }
  qsizetype Anchor() const { return anchor_; }
  qsizetype SelectionStart() const { return std::min(caret_, anchor_); }
  qsizetype SelectionEnd() const { return std::max(caret_, anchor_); }
  bool HasSelection() const { return caret_ != anchor_; }
  QString SelectedText() const;

  // As a program writes the field: caret at the end, no selection, no undo steps.
  void SetText(QString text);

  // A caret that moves also ends the undo step being typed, as in a line edit.
  void MoveCaret(qsizetype position, bool extendSelection);
  void Select(qsizetype anchor, qsizetype caret);
  void SelectAll();
  void Deselect() { anchor_ = caret_; }

  // Each of these replaces the selection, if any, and leaves the caret after the edit.
  void Type(const QString& text);   // also an input method's commit
  void Paste(const QString& text);  // an undo step of its own
  void Backspace();
  void Delete();
  void RemoveSelection();
  // Replaces a stretch around the caret, as an input method asks; the caret follows the
  // inserted text.
  void ReplaceStretch(qsizetype start, qsizetype length, const QString& text);

  bool CanUndo() const { return history_.CanUndo(); }
  bool CanRedo() const { return history_.CanRedo(); }
  void Undo();
  void Redo();
  // Ends the undo step being typed.
  void Separate() { history_.Separate(); }

  // The changes to the text since the last call, oldest first.
  std::vector<TextChange> TakeChanges();
  // Code units this editor holds, in the field and in its undo steps.
  qsizetype HeldLength() const { return text_.size() + history_.HeldLength(); }

 private:
  void Replace(qsizetype start, qsizetype length, const QString& text, EditKind kind);
  void Restore(const CaretState& state);

  QString text_;
  qsizetype caret_ = 0;
  qsizetype anchor_ = 0;
  EditHistory history_;
  std::vector<TextChange> changes_;
};

}  // namespace dentaku
