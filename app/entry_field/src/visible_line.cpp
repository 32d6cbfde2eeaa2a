#include "visible_line.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <QTextLine>
#include <algorithm>

#include "text_steps.h"

namespace dentaku {

namespace {

// Laid out beyond each edge of the view, so glyphs at the edges are shaped in context
// and a drag a little past an edge finds text there.
constexpr int kMarginPixels = 64;
// Code units a stretch starts with, and the most it grows to: a view of zero-width
// characters shows at most this many.
constexpr qsizetype kFirstLength = 64;
constexpr qsizetype kMaxLength = 8192;
// Code units laid out past a position that must be in the stretch.
constexpr qsizetype kTailLength = 16;

// What the layout shows of the text: control characters other than the tab, and the
// Unicode line and paragraph separators, as spaces, as a line edit shows them.
QString DisplayText(const QString& text, qsizetype start, qsizetype end) {
  QString shown = text.mid(start, end - start);
  for (QChar& c : shown) {
    if ((c.unicode() < 0x20 && c != u'\t') || c == QChar::LineSeparator ||
        c == QChar::ParagraphSeparator)
      c = u' ';
  }
  return shown;
}

}  // namespace

qreal VisibleLine::Stretch::Width() const {
  return layout->lineAt(0).naturalTextWidth();
}

void VisibleLine::SetFont(const QFont& font) {
  font_ = font;
  stretch_ = {};
}

void VisibleLine::SetWidth(int width) {
  width_ = width;
  stretch_ = {};
}

void VisibleLine::SetPreedit(qsizetype caret, Preedit preedit) {
  preedit_ = std::move(preedit);
  preeditAt_ = preedit_.text.isEmpty() ? -1 : caret;
  stretch_ = {};
}

void VisibleLine::TextChanged(const QString& text, const TextChange& change) {
  if (change.position < start_) {
    const qsizetype changedEnd = change.position + change.removed.size();
    start_ = changedEnd <= start_ ? start_ - change.removed.size() + change.insertedLength
                                  : change.position;
  }
  start_ = GraphemeStart(text, start_);
  stretch_ = {};
}

bool VisibleLine::ComposesIn(qsizetype start, qsizetype end) const {
  return preeditAt_ >= start && preeditAt_ <= end;
}

VisibleLine::Stretch VisibleLine::Build(const QString& text, qsizetype start, qsizetype minEnd,
                                        qreal width) const {
  for (qsizetype length = kFirstLength;; length *= 4) {
    qsizetype end = std::min(text.size(), std::max(start + length, minEnd + kTailLength));
    if (end < text.size()) end = std::max(GraphemeStart(text, end), NextGrapheme(text, start));
    Stretch stretch{start, end,
                    std::make_unique<QTextLayout>(DisplayText(text, start, end), font_)};
    QTextLayout& layout = *stretch.layout;
    layout.setCacheEnabled(true);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    if (ComposesIn(start, end)) {
      const int at = static_cast<int>(preeditAt_ - start);
      layout.setPreeditArea(at, preedit_.text);
      QList<QTextLayout::FormatRange> formats = preedit_.formats;
      for (QTextLayout::FormatRange& format : formats) format.start += at;
      layout.setFormats(formats);
    }
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    if (end == text.size() || length >= kMaxLength || stretch.Width() >= width) return stretch;
  }
}

// The stretch from start_ that covers the view, laid out again only when it went out of
// date or no longer reaches the view's right edge.
const VisibleLine::Stretch& VisibleLine::Current(const QString& text) {
  const qreal needed = shift_ + width_ + kMarginPixels;
  const bool covers = stretch_.layout && stretch_.start == start_ &&
                      (stretch_.end == text.size() || stretch_.end - stretch_.start >= kMaxLength ||
                       stretch_.Width() >= needed);
  if (!covers) stretch_ = Build(text, start_, start_, needed);
  return stretch_;
}

int VisibleLine::LayoutPosition(const Stretch& stretch, qsizetype position) const {
  const bool afterComposition = ComposesIn(stretch.start, stretch.end) && position > preeditAt_;
  return static_cast<int>(position - stretch.start + (afterComposition ? preedit_.text.size() : 0));
}

int VisibleLine::CaretLayoutPosition(const Stretch& stretch, qsizetype caret) const {
  const bool composing = ComposesIn(stretch.start, stretch.end) && caret == preeditAt_;
  return static_cast<int>(caret - stretch.start) + (composing ? preedit_.cursor : 0);
}

// Puts the position at the view's x, laying out from far enough before it that the
// view's left part is covered: the reach grows until it spans the distance.
void VisibleLine::Anchor(const QString& text, qsizetype position, qreal viewX) {
  for (qsizetype reach = kFirstLength;; reach *= 4) {
    const qsizetype start = GraphemeStart(text, std::max<qsizetype>(0, position - reach));
    Stretch stretch = Build(text, start, position, 0);
    const int x =
        qRound(stretch.layout->lineAt(0).cursorToX(CaretLayoutPosition(stretch, position)));
    if (x >= viewX + kMarginPixels || start == 0 || reach >= kMaxLength) {
      start_ = start;
      shift_ = x - qRound(viewX);
      stretch_ = std::move(stretch);
      return;
    }
  }
}

void VisibleLine::ScrollToCaret(const QString& text, qsizetype caret) {
  // 1. A line that fits stands at the left (only a short one can).
  if (text.size() <= kMaxLength) {
    Stretch whole = Build(text, 0, 0, width_ + 1);
    if (whole.end == text.size() && qRound(whole.Width()) + 1 <= width_) {
      start_ = 0;
      shift_ = 0;
      stretch_ = std::move(whole);
      return;
    }
  }
  // 2. Otherwise the caret stays in view, at the edge it went out by.
  const Stretch& shown = Current(text);
  if (caret < shown.start) return Anchor(text, caret, 0);
  if (caret > shown.end) return Anchor(text, caret, width_ - 1);
  const int x = qRound(shown.layout->lineAt(0).cursorToX(CaretLayoutPosition(shown, caret)));
  if (x - shift_ >= width_) return Anchor(text, caret, width_ - 1);
  if (x - shift_ < 0) return Anchor(text, caret, 0);
  // 3. No empty space opens after the end of a line that does not fit.
  if (shown.end == text.size() && qRound(shown.Width()) + 1 - shift_ < width_)
    return Anchor(text, text.size(), width_ - 2);
  shift_ = std::max(0, shift_);
}

qsizetype VisibleLine::PositionAt(const QString& text, qreal x) {
  const Stretch& shown = Current(text);
  int at = shown.layout->lineAt(0).xToCursor(x + shift_, QTextLine::CursorBetweenCharacters);
  if (ComposesIn(shown.start, shown.end)) {
    const int composition = static_cast<int>(preeditAt_ - shown.start);
    if (at > composition) at = std::max(composition, at - static_cast<int>(preedit_.text.size()));
  }
  return std::clamp<qsizetype>(shown.start + at, 0, text.size());
}

std::optional<qreal> VisibleLine::ViewX(const QString& text, qsizetype position, bool caret) {
  const Stretch& shown = Current(text);
  if (position < shown.start || position > shown.end) return std::nullopt;
  const int at = caret ? CaretLayoutPosition(shown, position) : LayoutPosition(shown, position);
  return shown.layout->lineAt(0).cursorToX(at) - shift_;
}

std::optional<qreal> VisibleLine::XOf(const QString& text, qsizetype position) {
  return ViewX(text, position, false);
}

std::optional<qreal> VisibleLine::CaretX(const QString& text, qsizetype caret) {
  return ViewX(text, caret, true);
}

void VisibleLine::Draw(QPainter& painter, const QString& text, QPointF origin,
                       const QPalette& palette, const Looks& looks) {
  const Stretch& shown = Current(text);
  const QTextLine line = shown.layout->lineAt(0);
  const QPointF at(origin.x() - shift_,
                   origin.y() - (qRound(line.ascent()) - QFontMetrics(font_).ascent()));
  QList<QTextLayout::FormatRange> selections;
  const qsizetype from = std::max(looks.selectionStart, shown.start);
  const qsizetype to = std::min(looks.selectionEnd, shown.end);
  if (from < to) {
    QTextLayout::FormatRange selection;
    selection.start = LayoutPosition(shown, from);
    selection.length = LayoutPosition(shown, to) - selection.start;
    selection.format.setBackground(palette.brush(QPalette::Highlight));
    selection.format.setForeground(palette.brush(QPalette::HighlightedText));
    selections.append(selection);
  }
  shown.layout->draw(&painter, at, selections);
  if (looks.caret && *looks.caret >= shown.start && *looks.caret <= shown.end)
    shown.layout->drawCursor(&painter, at, CaretLayoutPosition(shown, *looks.caret),
                             looks.caretWidth);
}

}  // namespace dentaku
