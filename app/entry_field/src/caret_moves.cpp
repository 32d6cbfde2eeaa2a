/*
 * Maps each caret action to a target position and whether the anchor stays, reading only the
 * editor's text, caret and selection; any other action yields nothing, so the caller can try it as
 * an edit instead.
 */
#include "caret_moves.h"

#include "line_editor.h"
#include "text_steps.h"

namespace dentaku {

std::optional<CaretMove> CaretMoveFor(EditAction action, const LineEditor& editor,
                                      bool arrowsCollapse) {
  const QString& text = editor.Text();
  const qsizetype caret = editor.Caret();
  // Only plain Right and Left collapse a selection; their Select variants always step from the
  // caret, so Shift+Right on a selection grows or shrinks it by one grapheme.
  const bool collapse = arrowsCollapse && editor.HasSelection();
  switch (action) {
    case EditAction::Home:
      return CaretMove{0, false};
    case EditAction::End:
      return CaretMove{text.size(), false};
    case EditAction::SelectToHome:
      return CaretMove{0, true};
    case EditAction::SelectToEnd:
      return CaretMove{text.size(), true};
    case EditAction::Right:
      // With text "abcd", anchor 1 and caret 3, Left goes to 1 when arrows collapse, and otherwise
      // to the grapheme before 3.
      return CaretMove{collapse ? editor.SelectionEnd() : NextGrapheme(text, caret), false};
    case EditAction::SelectRight:
      return CaretMove{NextGrapheme(text, caret), true};
    case EditAction::Left:
      return CaretMove{collapse ? editor.SelectionStart() : PreviousGrapheme(text, caret), false};
    case EditAction::SelectLeft:
      return CaretMove{PreviousGrapheme(text, caret), true};
    case EditAction::WordRight:
      return CaretMove{NextWord(text, caret), false};
    case EditAction::WordLeft:
      return CaretMove{PreviousWord(text, caret), false};
    case EditAction::SelectWordRight:
      return CaretMove{NextWord(text, caret), true};
    case EditAction::SelectWordLeft:
      return CaretMove{PreviousWord(text, caret), true};
    default:
      return std::nullopt;
  }
}

}  // namespace dentaku
