/*
 * Offers one stretch of a text as plain text. The whole source string is kept, and the stretch is
 * cut out only when data is requested or when Settle finds the stretch small.
 */
#include "selection_mime.h"

namespace dentaku {

namespace {

const QString& TextPlain() {
  static const QString plain = QStringLiteral("text/plain");
  return plain;
}

}  // namespace

SelectionMime::SelectionMime(QString text, qsizetype start, qsizetype length)
    : source_(std::move(text)), start_(start), length_(length) {}

void SelectionMime::Settle() {
  // Of a 100-unit source, a 40-unit stretch is copied out because 40 is below 50, while a 60-unit
  // stretch keeps the source.
  if (length_ >= source_.size() / 2) return;  // keeping the whole costs at most double
  source_ = Part();
  start_ = 0;
}

QString SelectionMime::Part() const {
  return source_.mid(start_, length_);
}

QStringList SelectionMime::formats() const {
  return {TextPlain()};
}

bool SelectionMime::hasFormat(const QString& mimeType) const {
  return mimeType == TextPlain();
}

QVariant SelectionMime::retrieveData(const QString& mimeType, QMetaType type) const {
  if (mimeType != TextPlain()) return {};
  const QString part = Part();
  // A request for raw bytes gets UTF-8; any other type gets the string.
  if (type.id() == QMetaType::QByteArray) return part.toUtf8();
  return part;
}

}  // namespace dentaku
