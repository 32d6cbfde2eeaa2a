#pragma once
// The form's entry field: a one-line edit with a line edit's keys, mouse, selection,
// clipboard and X selection, undo, context menu, drops and input methods, for a text of
// any length. It lays out only the stretch in view and its undo never copies the text,
// so no event costs more because the text is longer. It knows nothing of the calculator.
// The public names are QLineEdit's, for the same things.

#include <QBasicTimer>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

namespace dentaku {

enum class EditAction;
class LineEditor;
class SelectionMime;
class VisibleLine;

class TEdit : public QWidget {
  Q_OBJECT

 public:
  explicit TEdit(QWidget* parent = nullptr);
  ~TEdit() override;

  QString text() const;
  // As a program writes the field: caret at the end, no selection, no undo.
  void setText(const QString& text);
  QString selectedText() const;
  bool hasSelectedText() const;
  qsizetype selectionStart() const;  // -1 without a selection
  qsizetype selectionLength() const;
  void setSelection(qsizetype start, qsizetype length);
  qsizetype cursorPosition() const;
  void setCursorPosition(qsizetype position);
  // The position nearest to a point in the field's coordinates.
  qsizetype cursorPositionAt(const QPoint& position);
  // The box of the grapheme at the position, in the field's coordinates; empty when it
  // is out of view.
  QRect characterRect(qsizetype position);
  bool isUndoAvailable() const;
  bool isRedoAvailable() const;
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

 public slots:
  void selectAll();
  void deselect();
  void undo();
  void redo();
  void cut();
  void copy();
  void paste();
  // Removes the selection, or the grapheme after the caret.
  void del();

 signals:
  void textChanged(const QString& text);
  void selectionChanged();
  void cursorPositionChanged(qsizetype oldPosition, qsizetype newPosition);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void timerEvent(QTimerEvent* event) override;

 private:
  enum class Touches { Selection, Text };
  // Every operation on the editor goes through here: the view follows the caret, the
  // X selection and the clipboard let go of the old text, signals and accessibility
  // events go out, and the memory of a dropped long text goes back.
  void Apply(Touches touches, const std::function<void(LineEditor&)>& operation);
  void Announce(qsizetype oldCaret, qsizetype oldAnchor);
  void Perform(EditAction action);
  void DeleteSelectionOrUpTo(qsizetype position);
  void Offer(QClipboard::Mode mode);
  void PasteFrom(QClipboard::Mode mode);
  void SelectWordAt(qsizetype position);
  void CommitComposition();
  void RestartBlink();
  void StopBlink();
  QRect TextArea() const;
  qreal ViewX(const QPoint& point) const;
  QRect CaretRect(qsizetype position) const;
  qsizetype PositionAt(const QPoint& point);

  std::unique_ptr<LineEditor> editor_;
  std::unique_ptr<VisibleLine> line_;
  std::array<QPointer<SelectionMime>, 2> offered_;  // on the clipboard, as the X selection
  QBasicTimer blink_;
  bool caretShown_ = false;  // the field shows a caret (focus, a drag over it)
  bool blinkPhase_ = true;   // and it is in the visible half of its blink
  QDeadlineTimer tripleClick_;
  QPoint tripleClickAt_;
};

}  // namespace dentaku
