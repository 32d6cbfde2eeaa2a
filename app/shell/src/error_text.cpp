#include "shell/error_text.h"

#include <algorithm>

#include "utf16/surrogate_pairs.h"

namespace dentaku {

namespace {

bool IsContinuationByte(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// The bytes of the message's last code point: its lead byte and the continuation bytes
// after it (at most three, as UTF-8 allows), or the last byte alone when it has none.
std::string_view FinalCodePoint(std::string_view message) {
  std::size_t start = message.size() - 1;
  const std::size_t earliest = message.size() > 4 ? message.size() - 4 : 0;
  while (start > earliest && IsContinuationByte(static_cast<unsigned char>(message[start])))
    --start;
  if (IsContinuationByte(static_cast<unsigned char>(message[start])))
    start = message.size() - 1;  // no lead byte within reach: a stray byte stands alone
  return message.substr(start);
}

bool GreaterThanFullStop(std::string_view codePoint) {
  constexpr std::string_view kFullStop = ".";
  const auto asUnsigned = [](char a, char b) {
    return static_cast<unsigned char>(a) < static_cast<unsigned char>(b);
  };
  return std::lexicographical_compare(kFullStop.begin(), kFullStop.end(), codePoint.begin(),
                                      codePoint.end(), asUnsigned);
}

// Moves a cut off the middle of a surrogate pair.
qsizetype CodePointStart(const QString& text, qsizetype index) {
  return SplitsSurrogatePair(text, index) ? index - 1 : index;
}

}  // namespace

std::string WithFinalFullStop(std::string_view message) {
  std::string shown(message);
  if (!message.empty() && GreaterThanFullStop(FinalCodePoint(message))) shown += '.';
  return shown;
}

QString ErrorBoxText(std::string_view message) {
  const std::string shown = WithFinalFullStop(message);
  QString text = QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size()));
  if (text.size() <= kMaxErrorBoxCharacters) return text;
  constexpr QChar kEllipsis = u'…';
  const qsizetype half = (kMaxErrorBoxCharacters - 1) / 2;
  const qsizetype headEnd = CodePointStart(text, half);
  const qsizetype tailStart = CodePointStart(text, text.size() - half);
  return text.first(headEnd) + kEllipsis + text.sliced(tailStart);
}

}  // namespace dentaku
