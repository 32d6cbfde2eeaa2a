/*
 * Turns edits into undo steps of swaps and replays them by exchanging each swap's held text with
 * its stretch in the field. Record drops undone steps, joins the open step or starts one, and
 * folds the change into the last swap where it can; Undo walks a step's swaps backward, Redo
 * forward, and both force the next edit into a new step.
 */
#include "edit_history.h"

#include <numeric>

namespace dentaku {

void EditHistory::Record(const TextChange& change, EditKind kind, bool removesSelection,
                         CaretState before, CaretState after) {
  // An edit after undos discards the undone steps, so redo is no longer possible.
  steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(done_), steps_.end());  // undone: gone
  // A step opened by removing a selection takes in the next edit of any kind, such as the typing
  // that replaces a selected word.
  const bool joins = !separated_ && !removesSelection && !steps_.empty() &&
                     (steps_.back().kind == kind || steps_.back().opensWithSelection);
  separated_ = false;
  if (!joins) {
    steps_.push_back({kind, removesSelection, {}, before, after});
  }
  Step& step = steps_.back();
  step.after = after;
  if (step.swaps.empty() || !Absorb(step.swaps.back(), change))
    step.swaps.push_back({change.position, change.removed, change.insertedLength});
  done_ = steps_.size();
}

// Folds a change that continues the last swap into it, so a run of typing or deleting
// is one swap and not one per character.
bool EditHistory::Absorb(Swap& last, const TextChange& change) {
  const qsizetype lastEnd = last.position + last.fieldLength;
  const qsizetype removedEnd = change.position + change.removed.size();
  // A swap at 5 holding "ab" typed there (fieldLength 2) takes "c" typed at 7 and becomes
  // fieldLength 3.
  if (change.removed.isEmpty() && change.position == lastEnd) {  // typing on
    last.fieldLength += change.insertedLength;
    return true;
  }
  if (change.insertedLength != 0) return false;
  // Backspacing over text the swap itself typed shrinks it rather than holding what was removed.
  if (change.position >= last.position && removedEnd == lastEnd) {  // back into what it typed
    last.fieldLength -= change.removed.size();
    return true;
  }
  // Only a swap with nothing in the field grows leftward: removing one unit at 3 from a swap at 4
  // moves it to 3 and prepends the unit.
  if (last.fieldLength == 0 && removedEnd == last.position) {  // Backspace on
    last.held.prepend(change.removed);
    last.position = change.position;
    return true;
  }
  if (change.position == lastEnd) {  // Delete on
    last.held.append(change.removed);
    return true;
  }
  return false;
}

void EditHistory::Exchange(Swap& swap, QString& text, std::vector<TextChange>& changes) {
  // After the exchange, what was in the field becomes the held text, so one swap serves undo and
  // redo in turn.
  QString inField = text.mid(swap.position, swap.fieldLength);
  if (swap.position == 0 && swap.fieldLength == text.size())
    text = swap.held;
  else
    text.replace(swap.position, swap.fieldLength, swap.held);
  changes.push_back({swap.position, inField, swap.held.size()});
  swap.fieldLength = swap.held.size();
  swap.held = std::move(inField);
}

std::optional<CaretState> EditHistory::Undo(QString& text, std::vector<TextChange>& changes) {
  if (!CanUndo()) return std::nullopt;
  // Swaps are reverted newest first, because each later swap's position assumes the earlier ones
  // still stand.
  Step& step = steps_[--done_];
  for (auto swap = step.swaps.rbegin(); swap != step.swaps.rend(); ++swap)
    Exchange(*swap, text, changes);
  separated_ = true;
  return step.before;
}

std::optional<CaretState> EditHistory::Redo(QString& text, std::vector<TextChange>& changes) {
  if (!CanRedo()) return std::nullopt;
  Step& step = steps_[done_++];
  for (Swap& swap : step.swaps) Exchange(swap, text, changes);
  separated_ = true;
  return step.after;
}

void EditHistory::Clear() {
  steps_.clear();
  steps_.shrink_to_fit();
  done_ = 0;
  separated_ = true;
}

qsizetype EditHistory::HeldLength() const {
  // Counts held strings in every step, the undone ones too.
  return std::accumulate(steps_.begin(), steps_.end(), qsizetype{0},
                         [](qsizetype sum, const Step& step) {
                           for (const Swap& swap : step.swaps) sum += swap.held.size();
                           return sum;
                         });
}

}  // namespace dentaku
