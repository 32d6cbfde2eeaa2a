#include "text_steps.h"

#include <QTextBoundaryFinder>
#include <algorithm>
#include <array>
#include <string_view>

#include "utf16/surrogate_pairs.h"

namespace dentaku {

namespace {

// Context looked at on either side of a position for grapheme rules; longer clusters
// (a base with dozens of combining marks) are cut at this reach.
constexpr qsizetype kGraphemeReach = 64;

// The punctuation at which a word step stops: the ASCII punctuation that line edits
// treat as word separators (all of it but "_"), as a table over ASCII.
constexpr std::u16string_view kWordSeparators = u".,?!@#$:;-<>[](){}=/+%&^*'\"`~|\\";
constexpr std::array<bool, 128> kIsWordSeparator = [] {
  std::array<bool, 128> table{};
  for (char16_t c : kWordSeparators) table[c] = true;
  return table;
}();

bool IsWordSeparator(char16_t c) {
  return c < kIsWordSeparator.size() && kIsWordSeparator[c];
}

bool IsSpace(char16_t c) {
  return QChar::isSpace(c);
}

// A word step's runs: separators, or what is neither space nor separator.
bool InWordRun(char16_t c) {
  return !IsSpace(c) && !IsWordSeparator(c);
}

// A finder over the stretch around the position, and the stretch's offset in the text.
struct LocalFinder {
  qsizetype offset;
  QTextBoundaryFinder finder;
};

LocalFinder FinderAround(QStringView text, qsizetype position) {
  qsizetype from = std::max<qsizetype>(0, position - kGraphemeReach);
  qsizetype to = std::min(text.size(), position + kGraphemeReach);
  if (SplitsSurrogatePair(text, from)) --from;  // never half a pair at an edge
  if (SplitsSurrogatePair(text, to)) ++to;
  LocalFinder local{
      from, QTextBoundaryFinder(QTextBoundaryFinder::Grapheme, text.sliced(from, to - from))};
  local.finder.setPosition(position - from);
  return local;
}

}  // namespace

qsizetype NextGrapheme(QStringView text, qsizetype position) {
  if (position >= text.size()) return text.size();
  LocalFinder local = FinderAround(text, position);
  const qsizetype next = local.finder.toNextBoundary();
  return next < 0 ? position + 1 : local.offset + next;
}

qsizetype PreviousGrapheme(QStringView text, qsizetype position) {
  if (position <= 0) return 0;
  LocalFinder local = FinderAround(text, position);
  const qsizetype previous = local.finder.toPreviousBoundary();
  return previous < 0 ? position - 1 : local.offset + previous;
}

qsizetype GraphemeStart(QStringView text, qsizetype position) {
  position = std::clamp<qsizetype>(position, 0, text.size());
  if (position == 0 || position == text.size()) return position;
  LocalFinder local = FinderAround(text, position);
  if (local.finder.isAtBoundary()) return position;
  return local.offset + local.finder.toPreviousBoundary();  // the stretch's start at least
}

qsizetype NextWord(QStringView text, qsizetype position) {
  if (position < 0 || position >= text.size()) return position;
  const char16_t* const begin = text.utf16();
  const char16_t* const end = begin + text.size();
  const char16_t* at = begin + position;
  const bool separators = IsWordSeparator(*at);
  while (at != end && (separators ? IsWordSeparator(*at) : InWordRun(*at))) ++at;
  while (at != end && IsSpace(*at)) ++at;
  return at - begin;
}

qsizetype PreviousWord(QStringView text, qsizetype position) {
  if (position <= 0 || position > text.size()) return position;
  const char16_t* const begin = text.utf16();
  const char16_t* at = begin + position;
  while (at != begin && IsSpace(at[-1])) --at;
  if (at == begin) return 0;
  const bool separators = IsWordSeparator(at[-1]);
  while (at != begin && (separators ? IsWordSeparator(at[-1]) : InWordRun(at[-1]))) --at;
  return at - begin;
}

qsizetype BackspaceLength(QStringView text, qsizetype position) {
  if (position <= 0) return 0;
  return SplitsSurrogatePair(text, position - 1) ? 2 : 1;
}

QString FirstLine(QString text) {
  // Qt's vectorised search for each break, the second only up to the first.
  const qsizetype lineFeed = text.indexOf(u'\n');
  const qsizetype carriageReturn =
      QStringView(text).first(lineFeed < 0 ? text.size() : lineFeed).indexOf(u'\r');
  const qsizetype end = carriageReturn >= 0 ? carriageReturn : lineFeed;
  if (end < 0) return text;
  text.truncate(end);
  text.squeeze();  // a long tail cut off must not keep its memory
  return text;
}

}  // namespace dentaku
