#pragma once
// The undo and redo steps of a one-line field. A step holds only the text that is not in
// the field: what its edits removed while they stand, what they inserted once undone; so
// no step ever copies the field's text, and a paste costs no copy of itself. It knows the
// caret only as the states it records, and nothing of keys or widgets.

#include <QString>
#include <optional>
#include <vector>

namespace dentaku {

// One replacement in the text, as the field reports it: at `position`, `removed` went
// out and `insertedLength` code units came in.
struct TextChange {
  qsizetype position = 0;
  QString removed;
  qsizetype insertedLength = 0;
};

// Which edits group into one undo step, as a line edit groups them: a run of typing, of
// Backspace or of Delete; an edit that removes a selection opens a step that the typing
// after it joins.
enum class EditKind { Typing, Backspace, Delete, Other };

struct CaretState {
  qsizetype caret = 0;
  qsizetype anchor = 0;
};

class EditHistory {
 public:
  // Records a change already made to the text; it joins the open step when it
  // continues it.
  void Record(const TextChange& change, EditKind kind, bool removesSelection, CaretState before,
              CaretState after);
  // The next change opens a step of its own.
  void Separate() { separated_ = true; }
  void Clear();

  bool CanUndo() const { return done_ > 0; }
  bool CanRedo() const { return done_ < steps_.size(); }
  // Reverts (or makes again) one step in the text, appends the changes it made to
  // `changes` and returns the caret state to restore; nothing when there is no step.
  std::optional<CaretState> Undo(QString& text, std::vector<TextChange>& changes);
  std::optional<CaretState> Redo(QString& text, std::vector<TextChange>& changes);

  // Code units held outside the field, for deciding when memory is worth giving back.
  qsizetype HeldLength() const;

 private:
  // A stretch of the text that undo and redo exchange: `fieldLength` code units at
  // `position` are in the field, `held` is what stands there in the other state.
  struct Swap {
    qsizetype position;
    QString held;
    qsizetype fieldLength;
  };
  struct Step {
    EditKind kind;
    bool opensWithSelection;
    std::vector<Swap> swaps;  // in the order they were made
    CaretState before, after;
  };

  static bool Absorb(Swap& last, const TextChange& change);
  static void Exchange(Swap& swap, QString& text, std::vector<TextChange>& changes);

  std::vector<Step> steps_;
  std::size_t done_ = 0;  // steps_[0, done_) stand in the text
  bool separated_ = true;
};

}  // namespace dentaku
