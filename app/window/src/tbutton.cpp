#include "tbutton.h"

#include <QKeyEvent>

namespace dentaku {

TButton::TButton(QWidget* parent) : QPushButton(parent) {
  // Only the button with the focus shows the default frame; QPushButton gives an
  // auto-default button that frame while it has the focus, also outside a dialog.
  setAutoDefault(true);
}

void TButton::keyPressEvent(QKeyEvent* event) {
  constexpr Qt::KeyboardModifiers kBlockingEnter =
      Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:  // the keypad's, which carries KeypadModifier
      if (!(event->modifiers() & kBlockingEnter)) click();
      return;
    case Qt::Key_Right:
    case Qt::Key_Down:
      focusNextPrevChild(true);
      return;
    case Qt::Key_Left:
    case Qt::Key_Up:
      focusNextPrevChild(false);
      return;
    default:
      QPushButton::keyPressEvent(event);
  }
}

}  // namespace dentaku
