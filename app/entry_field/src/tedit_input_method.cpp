// The input-method half of TEdit: the composition coming in, and what the method may
// ask of the text around the caret.

#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QTextCharFormat>
#include <algorithm>
#include <limits>

#include "entry_field/tedit.h"
#include "line_editor.h"
#include "text_steps.h"
#include "visible_line.h"

namespace dentaku {

namespace {

// Code units on either side of the caret that an input method sees of the text.
constexpr qsizetype kSurroundingReach = 1024;

// The stretch of text an input method sees: around the caret, never splitting a
// grapheme.
struct Surrounding {
  qsizetype start, end;
};
Surrounding SurroundingOf(const QString& text, qsizetype caret) {
  return {GraphemeStart(text, caret - kSurroundingReach),
          GraphemeStart(text, std::min(text.size(), caret + kSurroundingReach))};
}

}  // namespace

void TEdit::CommitComposition() {
  if (line_->Composition().text.isEmpty()) return;
  QGuiApplication::inputMethod()->commit();
  if (!line_->Composition().text.isEmpty()) {  // the input method did not answer
    line_->SetPreedit(-1, {});
    update();
  }
}

// 1. Text coming in replaces the selection and the stretch the method names; 2. the
// method may set the selection itself; 3. the composition is shown at the caret.
void TEdit::inputMethodEvent(QInputMethodEvent* event) {
  const QString& commit = event->commitString();
  const bool input = !commit.isEmpty() || event->preeditString() != line_->Composition().text ||
                     event->replacementLength() > 0;
  const qsizetype surroundingStart = SurroundingOf(editor_->Text(), editor_->Caret()).start;
  Apply(input ? Touches::Text : Touches::Selection, [&](LineEditor& editor) {
    if (input && editor.HasSelection()) editor.RemoveSelection();
    if (!commit.isEmpty() || event->replacementLength() > 0)
      editor.ReplaceStretch(editor.Caret() + event->replacementStart(), event->replacementLength(),
                            commit);
    for (const QInputMethodEvent::Attribute& attribute : event->attributes()) {
      if (attribute.type != QInputMethodEvent::Selection) continue;
      const qsizetype start = surroundingStart + attribute.start;
      editor.Select(start, start + attribute.length);
    }
  });
  Preedit preedit{event->preeditString(), {}, static_cast<int>(event->preeditString().size())};
  for (const QInputMethodEvent::Attribute& attribute : event->attributes()) {
    if (attribute.type == QInputMethodEvent::Cursor) {
      preedit.cursor = attribute.start;
      preedit.caretHidden = attribute.length == 0;
    } else if (attribute.type == QInputMethodEvent::TextFormat) {
      const QTextCharFormat format = qvariant_cast<QTextFormat>(attribute.value).toCharFormat();
      if (format.isValid()) preedit.formats.append({attribute.start, attribute.length, format});
    }
  }
  line_->SetPreedit(editor_->Caret(), std::move(preedit));
  line_->ScrollToCaret(editor_->Text(), editor_->Caret());
  update();
  updateMicroFocus();
}

QVariant TEdit::inputMethodQuery(Qt::InputMethodQuery query) const {
  const QString& text = editor_->Text();
  const qsizetype caret = editor_->Caret();
  const Surrounding around = SurroundingOf(text, caret);
  auto local = [&around](qsizetype position) {
    return static_cast<int>(std::clamp(position, around.start, around.end) - around.start);
  };
  switch (query) {
    case Qt::ImEnabled:
      return isEnabled();
    case Qt::ImCursorRectangle:
      return CaretRect(caret);
    case Qt::ImAnchorRectangle:
      return CaretRect(editor_->Anchor());
    case Qt::ImFont:
      return font();
    case Qt::ImCursorPosition:
      return local(caret);
    case Qt::ImAnchorPosition:
      return local(editor_->Anchor());
    case Qt::ImSurroundingText:
      return text.mid(around.start, around.end - around.start);
    case Qt::ImCurrentSelection: {
      const int from = local(editor_->SelectionStart());
      return text.mid(around.start + from, local(editor_->SelectionEnd()) - from);
    }
    case Qt::ImTextBeforeCursor:
      return text.mid(around.start, caret - around.start);
    case Qt::ImTextAfterCursor:
      return text.mid(caret, around.end - caret);
    case Qt::ImMaximumTextLength:
      return std::numeric_limits<int>::max();
    case Qt::ImHints:
      return static_cast<int>(inputMethodHints());
    case Qt::ImReadOnly:
      return false;
    default:
      return QWidget::inputMethodQuery(query);
  }
}

}  // namespace dentaku
