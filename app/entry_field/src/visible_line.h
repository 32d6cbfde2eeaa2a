#pragma once
// The stretch of a line that the field shows, laid out from a little before the view's
// left edge to a little past its right edge and kept across paints, with a line edit's
// horizontal scrolling on top. The rest of the line is never shaped or measured, so a
// paint, a click or a caret move costs what the view's width holds, not what the line's
// length is. It paints no frame and knows nothing of keys.

#include <QFont>
#include <QList>
#include <QString>
#include <QTextLayout>
#include <memory>
#include <optional>

#include "edit_history.h"

class QPainter;
class QPalette;

namespace dentaku {

// An input method's composition, shown at the caret and not yet part of the text.
struct Preedit {
  QString text;
  QList<QTextLayout::FormatRange> formats;  // from the composition's start
  int cursor = 0;                           // within the composition
  bool caretHidden = false;
};

class VisibleLine {
 public:
  void SetFont(const QFont& font);
  void SetWidth(int width);
  // The composition at the caret; an empty one ends it.
  void SetPreedit(qsizetype caret, Preedit preedit);
  const Preedit& Composition() const { return preedit_; }
  // After a change to the text: the view stays on what it showed where it can.
  void TextChanged(const QString& text, const TextChange& change);

  // Scrolls as a line edit does: a line that fits stands at the left; otherwise the caret
  // stays in view, and no empty space opens after the line's end.
  void ScrollToCaret(const QString& text, qsizetype caret);

  // View coordinates: x from the left edge of the text area.
  qsizetype PositionAt(const QString& text, qreal x);
  std::optional<qreal> XOf(const QString& text, qsizetype position);
  std::optional<qreal> CaretX(const QString& text, qsizetype caret);

  struct Looks {
    qsizetype selectionStart, selectionEnd;
    std::optional<qsizetype> caret;  // when the caret is to be drawn
    int caretWidth;
  };
  // Paints with the text area's top left at `origin`; the baseline sits the font's ascent
  // below it whatever the stretch holds, so it never jumps while scrolling.
  void Draw(QPainter& painter, const QString& text, QPointF origin, const QPalette& palette,
            const Looks& looks);

 private:
  struct Stretch {
    qsizetype start = 0, end = 0;
    std::unique_ptr<QTextLayout> layout;
    qreal Width() const;
  };

  Stretch Build(const QString& text, qsizetype start, qsizetype minEnd, qreal width) const;
  const Stretch& Current(const QString& text);
  void Anchor(const QString& text, qsizetype position, qreal viewX);
  int LayoutPosition(const Stretch& stretch, qsizetype position) const;
  int CaretLayoutPosition(const Stretch& stretch, qsizetype caret) const;
  bool ComposesIn(qsizetype start, qsizetype end) const;
  std::optional<qreal> ViewX(const QString& text, qsizetype position, bool caret);

  QFont font_;
  int width_ = 0;
  Preedit preedit_;
  qsizetype preeditAt_ = -1;  // the caret when the composition was set
  qsizetype start_ = 0;       // first position laid out
  int shift_ = 0;             // x in the stretch's layout of the view's left edge
  Stretch stretch_;           // the laid-out stretch; no layout when out of date
};

}  // namespace dentaku
