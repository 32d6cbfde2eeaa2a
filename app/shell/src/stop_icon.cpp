// On Windows the stop sign of the system's own message boxes (MB_ICONSTOP), loaded at
// the screen's size: Qt's theme asks the shell's stock icons first, and wine answers
// that request with the picture of a page. Elsewhere, or should that fail, the style's
// critical-message icon, which the desktop's theme draws.

#include "stop_icon.h"

#ifdef Q_OS_WIN
#define OEMRESOURCE
#include <windows.h>

#include <QImage>
#endif

#include <QIcon>
#include <QStyle>
#include <QWidget>

namespace dentaku {

namespace {

QPixmap SystemStopIcon([[maybe_unused]] const QWidget& widget, [[maybe_unused]] int extent) {
#ifdef Q_OS_WIN
  const qreal ratio = widget.devicePixelRatioF();
  const int pixels = qRound(extent * ratio);
  // Not shared: the system hands out shared icons at its icon size only.
  auto* icon = static_cast<HICON>(
      LoadImageW(nullptr, MAKEINTRESOURCEW(OIC_HAND), IMAGE_ICON, pixels, pixels, 0));
  if (!icon) return {};
  QPixmap pixmap = QPixmap::fromImage(QImage::fromHICON(icon));
  DestroyIcon(icon);
  pixmap.setDevicePixelRatio(ratio);
  return pixmap;
#else
  return {};
#endif
}

}  // namespace

QPixmap StopIcon(const QWidget& widget, int extent) {
  if (QPixmap system = SystemStopIcon(widget, extent); !system.isNull()) return system;
  return widget.style()
      ->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, &widget)
      .pixmap(extent);
}

}  // namespace dentaku
