#include "tbutton.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTransform>
#include <utility>

#include "tbutton_accessible.h"

namespace dentaku {

TButton::TButton(QWidget* parent) : QPushButton(parent) {
  InstallTButtonAccessibility();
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

void TButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  const QString caption = std::exchange(option.text, QString());
  painter.drawControl(QStyle::CE_PushButton, option);
  // 1. The caption's place, as the style lays out a label (CE_PushButtonLabel).
  QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
  if (option.state & (QStyle::State_On | QStyle::State_Sunken))
    area.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                   style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
  // 2. Drawn in the device's own pixels. Qt's FreeType engine emboldens a face that has
  //    no bold (IPAPGothic) by a fixed part of the size it renders the glyphs at, so
  //    glyphs that the painter scales up for a denser screen come out half bold; glyphs
  //    rendered at the device's size are as bold as the face at that size. A painter
  //    that turns or shears keeps the caption as it is.
  const QTransform toDevice = painter.deviceTransform();
  const bool evenScale = toDevice.type() <= QTransform::TxScale &&
                         qFuzzyCompare(toDevice.m11(), toDevice.m22()) && toDevice.m11() > 0;
  const qreal ratio = evenScale ? toDevice.m11() : 1;
  QFont font = painter.font();
  if (font.pixelSize() > 0)
    font.setPixelSize(qRound(font.pixelSize() * ratio));
  else
    font.setPointSizeF(font.pointSizeF() * ratio);
  painter.setFont(font);
  painter.scale(1 / ratio, 1 / ratio);
  const QRect deviceArea(
      QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio).toRect());
  style()->drawItemText(&painter, deviceArea, Qt::AlignCenter, option.palette,
                        option.state & QStyle::State_Enabled, caption, QPalette::ButtonText);
}

}  // namespace dentaku
