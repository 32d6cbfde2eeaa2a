#include "text_steps.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace dentaku {

namespace {

// Context looked at on either side of a position for grapheme rules; longer clusters
// (a base with dozens of combining marks) are cut at this reach.
constexpr qsizetype kGraphemeReach = 64;

// The punctuation at which a word step stops, as line edits have it.
bool IsWordSeparator(QChar c) {
  switch (c.unicode()) {
    case '.':
    case ',':
    case '?':
    case '!':
    case '@':
    case '#':
    case '$':
    case ':':
    case ';':
    case '-':
    case '<':
    case '>':
    case '[':
    case ']':
    case '(':
    case ')':
    case '{':
    case '}':
    case '=':
    case '/':
    case '+':
    case '%':
    case '&':
    case '^':
    case '*':
    case '\'':
    case '"':
    case '`':
    case '~':
    case '|':
    case '\\':
      return true;
    default:
      return false;
  }
}

// A finder over the stretch around the position, and the stretch's offset in the text.
struct LocalFinder {
  qsizetype offset;
  QTextBoundaryFinder finder;
};

LocalFinder FinderAround(QStringView text, qsizetype position) {
  qsizetype from = std::max<qsizetype>(0, position - kGraphemeReach);
  qsizetype to = std::min(text.size(), position + kGraphemeReach);
  if (from > 0 && text[from].isLowSurrogate()) --from;  // never half a pair at an edge
  if (to < text.size() && text[to - 1].isHighSurrogate()) ++to;
  LocalFinder local{
      from, QTextBoundaryFinder(QTextBoundaryFinder::Grapheme, text.sliced(from, to - from))};
  local.finder.setPosition(position - from);
  return local;
}

}  // namespace

qsizetype NextCharacter(QStringView text, qsizetype position) {
  if (position >= text.size()) return text.size();
  LocalFinder local = FinderAround(text, position);
  const qsizetype next = local.finder.toNextBoundary();
  return next < 0 ? position + 1 : local.offset + next;
}

qsizetype PreviousCharacter(QStringView text, qsizetype position) {
  if (position <= 0) return 0;
  LocalFinder local = FinderAround(text, position);
  const qsizetype previous = local.finder.toPreviousBoundary();
  return previous < 0 ? position - 1 : local.offset + previous;
}

qsizetype CharacterStart(QStringView text, qsizetype position) {
  position = std::clamp<qsizetype>(position, 0, text.size());
  if (position == 0 || position == text.size()) return position;
  LocalFinder local = FinderAround(text, position);
  if (local.finder.isAtBoundary()) return position;
  return local.offset + local.finder.toPreviousBoundary();  // the stretch's start at least
}

qsizetype NextWord(QStringView text, qsizetype position) {
  const qsizetype size = text.size();
  if (position < 0 || position >= size) return position;
  if (IsWordSeparator(text[position])) {
    while (position < size && IsWordSeparator(text[position])) ++position;
  } else {
    while (position < size && !text[position].isSpace() && !IsWordSeparator(text[position]))
      ++position;
  }
  while (position < size && text[position].isSpace()) ++position;
  return position;
}

qsizetype PreviousWord(QStringView text, qsizetype position) {
  if (position <= 0 || position > text.size()) return position;
  while (position > 0 && text[position - 1].isSpace()) --position;
  if (position > 0 && IsWordSeparator(text[position - 1])) {
    while (position > 0 && IsWordSeparator(text[position - 1])) --position;
  } else {
    while (position > 0 && !text[position - 1].isSpace() && !IsWordSeparator(text[position - 1]))
      --position;
  }
  return position;
}

qsizetype BackspaceLength(QStringView text, qsizetype position) {
  if (position <= 0) return 0;
  return position >= 2 && text[position - 1].isLowSurrogate() &&
                 text[position - 2].isHighSurrogate()
             ? 2
             : 1;
}

QString FirstLine(QString text) {
  const auto end =
      std::find_if(text.cbegin(), text.cend(), [](QChar c) { return c == u'\r' || c == u'\n'; });
  if (end == text.cend()) return text;
  text.truncate(end - text.cbegin());
  text.squeeze();  // a long tail cut off must not keep its memory
  return text;
}

}  // namespace dentaku
