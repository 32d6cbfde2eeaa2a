/*
 * Gives assistive technology an editable-text view of TEdit. TEditAccessible answers the Text and
 * EditableText interfaces by calling TEdit's public methods, so every edit it makes goes through
 * the field's Apply. Boundary searches reuse QAccessibleTextInterface's default code. They run on
 * the field itself for short texts and for line-wide searches, and otherwise on a StretchText copy
 * of at most kSearchReach code units each side of the offset, with the results shifted back. The
 * free functions send insert, remove, update, caret and selection events only while QAccessible is
 * active.
 */
#include "tedit_accessible.h"

#include <QAccessibleWidget>
#include <algorithm>

#include "accessibility/accessible_interface.h"
#include "accessibility/blocked_window.h"
#include "edit_history.h"
#include "entry_field/tedit.h"

namespace dentaku {

namespace {

// Code units on either side of an offset that a character, word or sentence search
// looks at; a word longer than this is cut there.
constexpr int kSearchReach = 4096;

// A text interface over a stretch of the field's text, for the base class's boundary
// searches, which ask nothing but the text and its length.
class StretchText : public QAccessibleTextInterface {
 public:
  // Owns its copy of the stretch, so the search does not depend on the field's text while it runs.
  explicit StretchText(QString text) : text_(std::move(text)) {}

  QString text(int start, int end) const override { return text_.mid(start, end - start); }
  int characterCount() const override { return static_cast<int>(text_.size()); }

  // The rest is inert: no selection, caret, geometry or editing. Each returns zero, empty or -1
  // and changes nothing.
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* start, int* end) const override {
    *start = *end = offset;
    return {};
  }

 private:
  QString text_;
};

// Chooses which of the base class's three searches BaseSearch runs.
enum class Direction { Before, After, At };

// The base class's own search (a qualified call, so no override runs instead).
QString BaseSearch(const QAccessibleTextInterface& text, Direction direction, int offset,
                   QAccessible::TextBoundaryType type, int* start, int* end) {
  switch (direction) {
    case Direction::Before:
      return text.QAccessibleTextInterface::textBeforeOffset(offset, type, start, end);
    case Direction::After:
      return text.QAccessibleTextInterface::textAfterOffset(offset, type, start, end);
    case Direction::At:
      break;
  }
  // Direction::At breaks out of the switch to this return, which also gives the function a return
  // on every path.
  return text.QAccessibleTextInterface::textAtOffset(offset, type, start, end);
}

// The field as assistive technology sees it; it holds nothing and edits only through
// the field's own calls.
class TEditAccessible : public UnavailableWhileBlocked<QAccessibleWidget>,
                        public QAccessibleTextInterface,
                        public QAccessibleEditableTextInterface {
 public:
  explicit TEditAccessible(TEdit* edit)
      : UnavailableWhileBlocked(edit, QAccessible::EditableText) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    // Each pointer is cast to the requested base, because with several bases each interface sits
    // at its own address.
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
      return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text type) const override {
    // An empty text falls back to the widget's own value.
    if (type == QAccessible::Value && !Edit().text().isEmpty()) return Edit().text();
    return QAccessibleWidget::text(type);
  }
  void setText(QAccessible::Text type, const QString& text) override {
    if (type == QAccessible::Value)
      Edit().setText(text);
    else
      QAccessibleWidget::setText(type, text);
  }
  QAccessible::State state() const override {
    QAccessible::State state = UnavailableWhileBlocked::state();
    state.editable = true;
    state.selectableText = true;
    return state;
  }

  // Text.
  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    // The field has at most one selection, so only index 0 can report one.
    if (index != 0 || !Edit().hasSelectedText()) return;
    *start = static_cast<int>(Edit().selectionStart());
    *end = *start + static_cast<int>(Edit().selectionLength());
  }
  int selectionCount() const override { return Edit().hasSelectedText() ? 1 : 0; }
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int index) override {
    if (index == 0) Edit().deselect();
  }
  void setSelection(int index, int start, int end) override {
    // If end is before start the length is negative, and TEdit::setSelection then selects
    // backwards after clamping.
    if (index == 0) Edit().setSelection(start, end - start);
  }
  int cursorPosition() const override { return static_cast<int>(Edit().cursorPosition()); }
  void setCursorPosition(int position) override { Edit().setCursorPosition(position); }
  QString text(int start, int end) const override {
    return start > end ? QString() : Edit().text().mid(start, end - start);
  }
  int characterCount() const override { return static_cast<int>(Edit().text().size()); }
  // An empty box stays empty, rather than being moved to the widget's screen corner.
  QRect characterRect(int offset) const override {
    const QRect box = Edit().characterRect(offset);
    return box.isEmpty() ? box : box.translated(Edit().mapToGlobal(QPoint(0, 0)));
  }
  int offsetAtPoint(const QPoint& point) const override {
    return static_cast<int>(Edit().cursorPositionAt(Edit().mapFromGlobal(point)));
  }
  void scrollToSubstring(int start, int end) override {
    // Moving to the end first and then to the start scrolls so both ends were shown, leaving the
    // caret at start.
    Edit().setCursorPosition(end);
    Edit().setCursorPosition(start);
  }
  QString attributes(int offset, int* start, int* end) const override {
    *start = *end = offset;  // plain text: no attributes
    return {};
  }
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                           int* end) const override {
    return Search(Direction::Before, offset, type, start, end);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                          int* end) const override {
    return Search(Direction::After, offset, type, start, end);
  }
  QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                       int* end) const override {
    return Search(Direction::At, offset, type, start, end);
  }

  // EditableText, as a program writes the field.
  void deleteText(int start, int end) override { replaceText(start, end, {}); }
  void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
  void replaceText(int start, int end, const QString& text) override {
    // Rebuilds the whole text and sets it, so each edit is one Text change through Apply and ends
    // any composition.
    Edit().setText(Edit().text().replace(start, end - start, text));
  }

 private:
  // widget() is the TEdit given to the constructor.
  TEdit& Edit() const { return *static_cast<TEdit*>(widget()); }

  // The base class's search, over the whole text for lines and paragraphs (the field is
  // one line) and over a stretch around the offset for everything shorter.
  QString Search(Direction direction, int offset, QAccessible::TextBoundaryType type, int* start,
                 int* end) const {
    const int count = characterCount();
    // -2 stands for the caret and -1 for the end of the text. With 100,000 units and offset
    // 50,000, the stretch is 45,904..54,096, the search runs at 4,096 inside it, and any
    // non-negative start or end is shifted by 45,904. Texts of at most 8,192 units are searched
    // whole.
    if (offset == -2) offset = cursorPosition();
    if (offset == -1) offset = count;
    const bool wholeLine = type == QAccessible::LineBoundary ||
                           type == QAccessible::ParagraphBoundary ||
                           type == QAccessible::NoBoundary;
    if (wholeLine || count <= 2 * kSearchReach)
      return BaseSearch(*this, direction, offset, type, start, end);
    const int from = std::clamp(offset - kSearchReach, 0, count);
    const int to = std::clamp(offset + kSearchReach, 0, count);
    const StretchText stretch(text(from, to));
    const QString found = BaseSearch(stretch, direction, offset - from, type, start, end);
    if (*start >= 0) *start += from;
    if (*end >= 0) *end += from;
    return found;
  }
};

}  // namespace

// Registers TEditAccessible as the interface QAccessible builds for each TEdit.
void InstallTEditAccessibility() {
  InstallAccessibleInterface<TEdit, TEditAccessible>();
}

void AnnounceTextChange(QObject& field, const QString& text, const TextChange& change,
                        qsizetype caret) {
  if (!QAccessible::isActive()) return;
  const auto position = static_cast<int>(change.position);
  // The inserted text is read from the text after the change. No removal gives an insert event, no
  // insertion gives a remove event, and both give an update. For example, "ab" replaced by "x" is
  // an update, with the caret attached to each event.
  const QString inserted = text.mid(change.position, change.insertedLength);
  auto send = [caret](QAccessibleTextCursorEvent&& event) {
    event.setCursorPosition(static_cast<int>(caret));
    QAccessible::updateAccessibility(&event);
  };
  if (change.removed.isEmpty())
    send(QAccessibleTextInsertEvent(&field, position, inserted));
  else if (inserted.isEmpty())
    send(QAccessibleTextRemoveEvent(&field, position, change.removed));
  else
    send(QAccessibleTextUpdateEvent(&field, position, change.removed, inserted));
}

void AnnounceCaret(QObject& field, qsizetype caret) {
  if (!QAccessible::isActive()) return;
  // Sent by Apply only when there is no selection; otherwise the selection event carries the
  // caret.
  QAccessibleTextCursorEvent event(&field, static_cast<int>(caret));
  QAccessible::updateAccessibility(&event);
}

void AnnounceSelection(QObject& field, qsizetype start, qsizetype end, qsizetype caret) {
  if (!QAccessible::isActive()) return;
  // The caret goes with the selection, so a listener learns which end moved.
  QAccessibleTextSelectionEvent event(&field, static_cast<int>(start), static_cast<int>(end));
  event.setCursorPosition(static_cast<int>(caret));
  QAccessible::updateAccessibility(&event);
}

}  // namespace dentaku
