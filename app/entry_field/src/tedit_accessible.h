#pragma once
// What assistive technology sees of the entry field: the role editable text with the
// Text and EditableText interfaces, and the events that tell of its changes. Searches by
// character, word or sentence look at a stretch around the offset, so a screen reader
// moving through a long text costs what that stretch holds.

#include <QtGlobal>

class QObject;
class QString;

namespace dentaku {

struct TextChange;

// Makes QAccessible build the field's interface; safe to call more than once.
void InstallTEditAccessibility();

// The events, sent only while assistive technology listens.
void AnnounceTextChange(QObject& field, const QString& text, const TextChange& change,
                        qsizetype caret);
void AnnounceCaret(QObject& field, qsizetype caret);
void AnnounceSelection(QObject& field, qsizetype start, qsizetype end, qsizetype caret);

}  // namespace dentaku
