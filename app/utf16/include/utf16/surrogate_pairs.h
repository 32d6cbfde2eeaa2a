#pragma once
// Where UTF-16 text may be cut: anywhere but between the two halves of a surrogate pair.
// It knows nothing of graphemes; an unpaired surrogate stands alone.

#include <QStringView>

namespace dentaku {

// Whether a cut before `position` would split a pair: a high surrogate just before it
// and a low one at it.
constexpr bool SplitsSurrogatePair(QStringView text, qsizetype position) {
  return position > 0 && position < text.size() && text[position - 1].isHighSurrogate() &&
         text[position].isLowSurrogate();
}

}  // namespace dentaku
