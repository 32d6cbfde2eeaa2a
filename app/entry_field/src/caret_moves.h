#pragma once
// Where an editing action takes the caret, as a pure function of the line's state: the
// caret moves of a line edit's keys. It changes nothing itself and knows no widget.

#include <QtGlobal>
#include <optional>

#include "edit_keys.h"

namespace dentaku {

class LineEditor;

// Right and Left with a selection go to its edge, except where Windows' habit is to
// step from the caret.
#if defined(Q_OS_WIN)
inline constexpr bool kArrowsCollapseToSelectionEdge = false;
#else
inline constexpr bool kArrowsCollapseToSelectionEdge = true;
#endif

struct CaretMove {
  qsizetype position;
  bool extendSelection;
  friend bool operator==(const CaretMove&, const CaretMove&) = default;
};

// The move the action makes from the editor's caret and selection; nothing for an
// action that is no caret move.
std::optional<CaretMove> CaretMoveFor(EditAction action, const LineEditor& editor,
                                      bool arrowsCollapse = kArrowsCollapseToSelectionEdge);

}  // namespace dentaku
