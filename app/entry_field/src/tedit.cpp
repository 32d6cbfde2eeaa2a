/*
 * A single-line text field drawn and driven by hand on a plain QWidget. A LineEditor holds the
 * text, caret, selection and undo, and a VisibleLine lays the text out, scrolls it, draws it and
 * shows any input-method composition. Every change passes through Apply. Apply settles offered
 * selections before text edits, runs the edit, hands each recorded change to the view and to
 * accessibility, scrolls to the caret, repaints and emits signals. Keys map to EditActions run by
 * Perform, and mouse, drag, drop and focus events turn into caret moves. A basic timer flips the
 * caret's blink phase.
 */
#include "entry_field/tedit.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>
#include <algorithm>

#include "caret_moves.h"
#include "edit_keys.h"
#include "edit_menu.h"
#include "line_editor.h"
#include "memory_release.h"
#include "selection_mime.h"
#include "tedit_accessible.h"
#include "text_steps.h"
#include "visible_line.h"

namespace dentaku {

namespace {

// The room a line edit leaves between its text and its frame's contents.
constexpr int kHorizontalMargin = 2;
// Dropping this many code units (from the field and its undo) gives the memory back.
constexpr qsizetype kLongText = qsizetype{1} << 20;

// The frame option that painting, TextArea and the caret width all ask the style with, so all
// three agree on the frame's geometry.
QStyleOptionFrame PanelOption(const TEdit& edit) {
  QStyleOptionFrame option;
  option.initFrom(&edit);
  option.rect = edit.contentsRect();
  option.lineWidth = edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit);
  option.midLineWidth = 0;
  option.state |= QStyle::State_Sunken;
  option.features = QStyleOptionFrame::None;
  return option;
}

// Index into offered_: the X selection keeps its offer in slot 1, and the clipboard, like any
// other mode, in slot 0.
std::size_t Slot(QClipboard::Mode mode) {
  return mode == QClipboard::Selection ? 1 : 0;
}

}  // namespace

// Strong focus takes both Tab and clicks. The font goes to the view before the first paint, since
// layout and TextArea depend on it.
TEdit::TEdit(QWidget* parent)
    : QWidget(parent),
      editor_(std::make_unique<LineEditor>()),
      line_(std::make_unique<VisibleLine>()) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_InputMethodEnabled);
  setAttribute(Qt::WA_KeyCompression);
  setBackgroundRole(QPalette::Base);
  setAcceptDrops(true);
  setMouseTracking(true);  // for the style's hover look
  setCursor(Qt::IBeamCursor);
  setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed, QSizePolicy::LineEdit));
  line_->SetFont(font());
  InstallTEditAccessibility();
}

TEdit::~TEdit() = default;

QString TEdit::text() const {
  return editor_->Text();
}

// Goes through Apply as a text change, so offered selections settle and the view, signals and
// accessibility follow.
void TEdit::setText(const QString& text) {
  if (!line_->Composition().text.isEmpty()) {  // a program's text ends any composition
    QGuiApplication::inputMethod()->reset();
    line_->SetPreedit(-1, {});
  }
  Apply(Touches::Text, [&text](LineEditor& editor) { editor.SetText(text); });
}

QString TEdit::selectedText() const {
  return editor_->SelectedText();
}

bool TEdit::hasSelectedText() const {
  return editor_->HasSelection();
}

qsizetype TEdit::selectionStart() const {
  // Returns -1 when nothing is selected, as a line edit does.
  return editor_->HasSelection() ? editor_->SelectionStart() : -1;
}

qsizetype TEdit::selectionLength() const {
  return editor_->SelectionEnd() - editor_->SelectionStart();
}

// A start outside the text is ignored, while the far end is clamped into it, so a negative length
// selects backwards. With size 10, start 4 and length -6, the far end is clamp(-2, 0, 10) = 0, so
// 0..4 is selected with the caret at 0.
void TEdit::setSelection(qsizetype start, qsizetype length) {
  const qsizetype size = editor_->Text().size();
  if (start < 0 || start > size) return;
  const qsizetype other = std::clamp<qsizetype>(start + length, 0, size);
  // The caret goes to the far end, as a line edit puts it.
  Apply(Touches::Selection, [&](LineEditor& editor) { editor.Select(start, other); });
}

qsizetype TEdit::cursorPosition() const {
  return editor_->Caret();
}

void TEdit::setCursorPosition(qsizetype position) {
  if (position < 0) return;
  Apply(Touches::Selection, [position](LineEditor& editor) { editor.MoveCaret(position, false); });
}

qsizetype TEdit::cursorPositionAt(const QPoint& position) {
  return PositionAt(position);
}

// Spans from the character's x to the next grapheme's x, with min/max covering right-to-left runs.
// If the x values are 30.4 and 22.6, the box starts 23 px into the text area and is round(7.8) = 8
// px wide, and never less than 1. An offset outside the text, or one without an x, gives an empty
// rect.
QRect TEdit::characterRect(qsizetype position) {
  const QString& text = editor_->Text();
  if (position < 0 || position >= text.size()) return {};
  const auto left = line_->XOf(text, position);
  const auto right = line_->XOf(text, NextGrapheme(text, position));
  if (!left || !right) return {};
  const QRect area = TextArea();
  const qreal from = std::min(*left, *right), to = std::max(*left, *right);
  return QRect(area.x() + qRound(from), area.y(), std::max(1, qRound(to - from)), area.height());
}

bool TEdit::isUndoAvailable() const {
  return editor_->CanUndo();
}

bool TEdit::isRedoAvailable() const {
  return editor_->CanRedo();
}

void TEdit::selectAll() {
  Apply(Touches::Selection, [](LineEditor& editor) { editor.SelectAll(); });
}

void TEdit::deselect() {
  Apply(Touches::Selection, [](LineEditor& editor) { editor.Deselect(); });
}

void TEdit::undo() {
  Apply(Touches::Text, [](LineEditor& editor) { editor.Undo(); });
}

void TEdit::redo() {
  Apply(Touches::Text, [](LineEditor& editor) { editor.Redo(); });
}

// Returns before copying or deleting when nothing is selected, so a cut with no selection neither
// offers anything nor edits.
void TEdit::cut() {
  if (!editor_->HasSelection()) return;
  copy();
  del();
}

void TEdit::copy() {
  Offer(QClipboard::Clipboard);
}

void TEdit::paste() {
  PasteFrom(QClipboard::Clipboard);
}

void TEdit::del() {
  Apply(Touches::Text, [](LineEditor& editor) { editor.Delete(); });
}

void TEdit::Apply(Touches touches, const std::function<void(LineEditor&)>& operation) {
  // 1. An offered selection that shares the text cuts its part out first, so the edit
  //    neither copies the whole text nor leaves it to the clipboard.
  if (touches == Touches::Text)
    for (const QPointer<SelectionMime>& offered : offered_)
      if (offered) offered->Settle();
  // Caret and anchor are taken before the edit so Announce can tell what moved. The held length is
  // taken so a drop of at least kLongText (1,048,576 code units) releases memory.
  const qsizetype oldCaret = editor_->Caret();
  const qsizetype oldAnchor = editor_->Anchor();
  const qsizetype heldBefore = editor_->HeldLength();
  // 2. The edit, then the view and the listeners.
  operation(*editor_);
  // TakeChanges hands over the changes recorded by this edit. Each one goes in order to the view
  // and to assistive technology, always with the final text and caret.
  const std::vector<TextChange> changes = editor_->TakeChanges();
  const QString& text = editor_->Text();
  for (const TextChange& change : changes) {
    line_->TextChanged(text, change);
    AnnounceTextChange(*this, text, change, editor_->Caret());
  }
  line_->ScrollToCaret(text, editor_->Caret());
  update();
  // Selection-only operations record no changes, so they emit no textChanged.
  if (!changes.empty()) emit textChanged(text);
  Announce(oldCaret, oldAnchor);
  // 3. A long text dropped: its memory goes back to the system.
  if (heldBefore - editor_->HeldLength() >= kLongText) ReleaseFreedMemorySoon();
}

// The old selection is min/max of the old caret and anchor. If the caret was at 5 and the anchor
// at 2 (selection 2..5) and the selection is now 2..6, selectionMoved is true. Gaining or losing a
// selection also counts as a move. The caret accessibility event is sent only without a selection,
// since the selection event carries the caret. updateMicroFocus gives the input method fresh
// rectangles.
void TEdit::Announce(qsizetype oldCaret, qsizetype oldAnchor) {
  const qsizetype caret = editor_->Caret();
  const bool hadSelection = oldCaret != oldAnchor;
  const bool selectionMoved =
      hadSelection != editor_->HasSelection() ||
      (hadSelection && (std::min(oldCaret, oldAnchor) != editor_->SelectionStart() ||
                        std::max(oldCaret, oldAnchor) != editor_->SelectionEnd()));
  if (selectionMoved) {
    emit selectionChanged();
    AnnounceSelection(*this, editor_->SelectionStart(), editor_->SelectionEnd(), caret);
  }
  if (caret != oldCaret) {
    emit cursorPositionChanged(oldCaret, caret);
    if (!editor_->HasSelection()) AnnounceCaret(*this, caret);
  }
  if (selectionMoved || caret != oldCaret) updateMicroFocus();
}

void TEdit::Perform(EditAction action) {
  // 1. The caret moves, 2. the edits.
  if (const std::optional<CaretMove> move = CaretMoveFor(action, *editor_)) {
    return Apply(Touches::Selection, [&move](LineEditor& editor) {
      editor.MoveCaret(move->position, move->extendSelection);
    });
  }
  const QString& text = editor_->Text();
  const qsizetype caret = editor_->Caret();
  switch (action) {
    case EditAction::Undo:
      return undo();
    case EditAction::Redo:
      return redo();
    case EditAction::SelectAll:
      return selectAll();
    case EditAction::Copy:
      return copy();
    case EditAction::Paste:
      return PasteFrom(QClipboard::Clipboard);
    case EditAction::PasteSelection:
      return PasteFrom(QClipboard::Selection);
    case EditAction::Cut:
      return cut();
    case EditAction::CutToEndOfLine:
      // Selects from the caret to the end before cutting. With the caret already at the end the
      // selection is empty, so cut does nothing.
      setSelection(caret, text.size() - caret);
      return cut();
    case EditAction::CutLine:
      setSelection(0, text.size());
      return cut();
    case EditAction::Delete:
      return del();
    case EditAction::DeleteWordRight:
      return DeleteSelectionOrUpTo(NextWord(text, caret));
    case EditAction::DeleteWordLeft:
      return DeleteSelectionOrUpTo(PreviousWord(text, caret));
    case EditAction::Backspace:
      return Apply(Touches::Text, [](LineEditor& editor) { editor.Backspace(); });
    default:
      return;  // a caret move, above
  }
}

// The selection, or else the text from the caret up to the position, as a line edit's
// word deletions take it: selected first, then removed.
void TEdit::DeleteSelectionOrUpTo(qsizetype position) {
  // The second HasSelection is checked after the move. If the caret already sits at the position,
  // nothing gets selected and del is skipped.
  if (!editor_->HasSelection())
    Apply(Touches::Selection, [position](LineEditor& editor) { editor.MoveCaret(position, true); });
  if (editor_->HasSelection()) del();
}

// The selection goes out shared with the field's text, never copied here.
void TEdit::Offer(QClipboard::Mode mode) {
  // Nothing is offered without a selection, or for the X selection on platforms without one. The
  // clipboard takes ownership of each new SelectionMime. offered_ keeps only QPointers, which go
  // null once the clipboard replaces and deletes the offer, so Apply skips it.
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!editor_->HasSelection() ||
      (mode == QClipboard::Selection && !clipboard->supportsSelection()))
    return;
  auto* offered = new SelectionMime(editor_->Text(), editor_->SelectionStart(), selectionLength());
  offered_[Slot(mode)] = offered;
  clipboard->setMimeData(offered, mode);
}

void TEdit::PasteFrom(QClipboard::Mode mode) {
  // Only the first line is pasted. An empty paste is dropped unless text is selected; with a
  // selection it still goes through.
  const QString pasted = FirstLine(QGuiApplication::clipboard()->text(mode));
  if (pasted.isEmpty() && !editor_->HasSelection()) return;
  Apply(Touches::Text, [&pasted](LineEditor& editor) { editor.Paste(pasted); });
}

// A line edit's double click: the word under the pointer without the white space after
// it, the caret at its end.
void TEdit::SelectWordAt(qsizetype position) {
  // Searching back from position + 1 makes a click on a word's first character count as inside
  // that word. Trimming stops at the click, so double-clicking in white space keeps the spaces it
  // hit. If the word search gives 0..4 over "ab  cd" and the click is at 1, end steps back from 4
  // to 2, so "ab" is selected with the caret at 2.
  Apply(Touches::Selection, [position](LineEditor& editor) {
    const QString& text = editor.Text();
    const qsizetype start = PreviousWord(text, std::min(position + 1, text.size()));
    qsizetype end = NextWord(text, start);
    while (end > position && end > start && text[end - 1].isSpace()) --end;
    editor.MoveCaret(start, false);
    editor.MoveCaret(end, true);
  });
}

void TEdit::RestartBlink() {
  // The phase starts visible, so the caret shows at once after a key or focus. Each phase lasts
  // half the style's flash time. A flash time below 2 stops the timer and leaves the caret steady.
  blinkPhase_ = true;
  const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
  if (caretShown_ && flashTime >= 2)
    blink_.start(flashTime / 2, this);
  else
    blink_.stop();
  update();
}

void TEdit::StopBlink() {
  blink_.stop();
  update();
}

// The text's line in the field: the style's contents, less a line edit's margins, with
// the font's height centred in it.
QRect TEdit::TextArea() const {
  // With contents 24 px high and a font 17 px high, the line starts (24 - 17 + 1) / 2 = 4 px down.
  const QStyleOptionFrame panel = PanelOption(*this);
  const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
  const int height = QFontMetrics(font()).height();
  return QRect(contents.x() + kHorizontalMargin,
               contents.y() + (contents.height() - height + 1) / 2,
               contents.width() - 2 * kHorizontalMargin, height);
}

// Converts a widget point into an x measured from the text area's left edge, the coordinate
// VisibleLine maps to a position.
qreal TEdit::ViewX(const QPoint& point) const {
  return point.x() - TextArea().x();
}

qsizetype TEdit::PositionAt(const QPoint& point) {
  return line_->PositionAt(editor_->Text(), ViewX(point));
}

// A line edit's caret box, wider than the caret for the input method's window.
QRect TEdit::CaretRect(qsizetype position) const {
  // The box starts 5 px left of the caret and is the cursor width plus 9 px wide, so with a 1 px
  // cursor it is 10 px wide. A position without an x falls back to 0. The blink timer repaints
  // just this box.
  const QRect area = TextArea();
  const int x = qRound(line_->CaretX(editor_->Text(), position).value_or(0));
  const QStyleOptionFrame panel = PanelOption(*this);
  const int width = style()->pixelMetric(QStyle::PM_TextCursorWidth, &panel, this);
  return QRect(area.x() + x - 5, area.y(), width + 9, area.height() + 1);
}

bool TEdit::event(QEvent* event) {
  // Accepting the override keeps application shortcuts from taking keys the field handles itself.
  if (event->type() == QEvent::ShortcutOverride &&
      OverridesShortcut(*static_cast<QKeyEvent*>(event))) {
    event->accept();
    return true;
  }
  return QWidget::event(event);
}

void TEdit::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QStyleOptionFrame panel = PanelOption(*this);
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
  // Clipping to the contents keeps scrolled text off the frame.
  painter.setClipRect(style()->subElementRect(QStyle::SE_LineEditContents, &panel, this));
  const QPalette& colours = palette();
  painter.setPen(colours.text().color());
  VisibleLine::Looks looks{editor_->SelectionStart(), editor_->SelectionEnd(), std::nullopt,
                           style()->pixelMetric(QStyle::PM_TextCursorWidth, &panel, this)};
  // A selection hides the caret where the style says so, as in a line edit.
  const bool caretWithSelection =
      !editor_->HasSelection() ||
      style()->styleHint(QStyle::SH_BlinkCursorWhenTextSelected, &panel, this);
  // The caret stays nullopt, and so is not drawn, in the blink's off phase, without focus or drag,
  // or when the composition hides it.
  if (caretShown_ && blinkPhase_ && caretWithSelection && !line_->Composition().caretHidden)
    looks.caret = editor_->Caret();
  line_->Draw(painter, editor_->Text(), TextArea().topLeft(), colours, looks);
}

void TEdit::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The width is set before scrolling so the caret is kept visible within the new width.
  line_->SetWidth(TextArea().width());
  line_->ScrollToCaret(editor_->Text(), editor_->Caret());
}

void TEdit::changeEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::FontChange:
      line_->SetFont(font());
      // A font change also changes TextArea, so it goes on to reset the width and scroll.
      [[fallthrough]];
    case QEvent::StyleChange:
    case QEvent::ContentsRectChange:
      line_->SetWidth(TextArea().width());
      line_->ScrollToCaret(editor_->Text(), editor_->Caret());
      update();
      break;
    default:
      break;
  }
  QWidget::changeEvent(event);
}

void TEdit::keyPressEvent(QKeyEvent* event) {
  // Only handled keys restart the blink. Ignored ones return early and propagate to the parent.
  if (const std::optional<EditAction> action = ActionForKey(*event)) {
    Perform(*action);
    Offer(QClipboard::Selection);  // a line edit offers its selection after each such key
  } else if (IsTypedText(*event)) {
    const QString typed = event->text();
    Apply(Touches::Text, [&typed](LineEditor& editor) { editor.Type(typed); });
  } else {
    event->ignore();  // Enter, Esc, Up, Down and the like go on to the form
    return;
  }
  RestartBlink();
  event->accept();
}

void TEdit::mousePressEvent(QMouseEvent* event) {
  // A pending composition is committed before the caret moves away from it.
  CommitComposition();
  if (event->button() == Qt::RightButton) return;  // the context menu's
  const QPoint at = event->position().toPoint();
  // A press soon after a double click (within the double-click interval) and near it selects
  // everything.
  if (!tripleClick_.hasExpired() &&
      (at - tripleClickAt_).manhattanLength() < QApplication::startDragDistance()) {
    selectAll();
    return;
  }
  const qsizetype position = PositionAt(at);
  const bool extend = event->modifiers() & Qt::ShiftModifier;
  Apply(Touches::Selection,
        [position, extend](LineEditor& editor) { editor.MoveCaret(position, extend); });
}

void TEdit::mouseMoveEvent(QMouseEvent* event) {
  // Only a drag with the left button extends the selection to the pointer.
  if (!(event->buttons() & Qt::LeftButton)) return;
  const qsizetype position = PositionAt(event->position().toPoint());
  Apply(Touches::Selection, [position](LineEditor& editor) { editor.MoveCaret(position, true); });
}

void TEdit::mouseReleaseEvent(QMouseEvent* event) {
  // Without an X selection both branches are skipped, so middle-click paste happens only on such
  // platforms. Deselecting first makes the paste insert at the caret instead of replacing the
  // selection.
  if (!QGuiApplication::clipboard()->supportsSelection()) return;
  if (event->button() == Qt::LeftButton) {
    Offer(QClipboard::Selection);
  } else if (event->button() == Qt::MiddleButton) {
    deselect();
    PasteFrom(QClipboard::Selection);
  }
}

void TEdit::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPoint at = event->position().toPoint();
  SelectWordAt(PositionAt(at));
  // Opens the window in which a press near this point counts as a triple click.
  tripleClick_ = QDeadlineTimer(QApplication::doubleClickInterval());
  tripleClickAt_ = at;
}

void TEdit::focusInEvent(QFocusEvent* event) {
  const Qt::FocusReason reason = event->reason();
  // Tab, Backtab or a shortcut focus selects all unless a selection is already there.
  if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
       reason == Qt::ShortcutFocusReason) &&
      !editor_->HasSelection())
    selectAll();
  caretShown_ = true;
  RestartBlink();
  QWidget::focusInEvent(event);
}

void TEdit::focusOutEvent(QFocusEvent* event) {
  const Qt::FocusReason reason = event->reason();
  // Deactivating the window or opening a popup, such as the context menu, keeps the selection; any
  // other focus loss clears it.
  if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) deselect();
  caretShown_ = false;
  StopBlink();
  QWidget::focusOutEvent(event);
}

void TEdit::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = CreateEditMenu(*this);
  // The menu deletes itself on close, and popup does not block.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

void TEdit::dragEnterEvent(QDragEnterEvent* event) {
  dragMoveEvent(event);
}

void TEdit::dragMoveEvent(QDragMoveEvent* event) {
  // Only text is accepted. The caret follows the pointer as the drop mark and is shown even
  // without focus.
  if (!event->mimeData()->hasText()) return;
  event->acceptProposedAction();
  const qsizetype position = PositionAt(event->position().toPoint());
  Apply(Touches::Selection, [position](LineEditor& editor) { editor.MoveCaret(position, false); });
  caretShown_ = true;
  update();
}

void TEdit::dragLeaveEvent(QDragLeaveEvent*) {
  // Leaving the field restores the caret to what focus says.
  caretShown_ = hasFocus();
  update();
}

// A drop is a paste at the pointer: up to the first line break.
void TEdit::dropEvent(QDropEvent* event) {
  // A null text means the data has no text, so the drop is refused. The caret move and paste share
  // one Apply, so signals and announcements go out once.
  const QString dropped = event->mimeData()->text();
  if (dropped.isNull()) {
    event->ignore();
    return;
  }
  const QString line = FirstLine(dropped);
  const qsizetype position = PositionAt(event->position().toPoint());
  Apply(Touches::Text, [&](LineEditor& editor) {
    editor.MoveCaret(position, false);
    editor.Paste(line);
  });
  caretShown_ = hasFocus();
  event->acceptProposedAction();
}

void TEdit::timerEvent(QTimerEvent* event) {
  // Other timers go to the base class. Only the caret box is repainted on each flip.
  if (event->timerId() != blink_.timerId()) return QWidget::timerEvent(event);
  blinkPhase_ = !blinkPhase_;
  update(CaretRect(editor_->Caret()));
}

}  // namespace dentaku
