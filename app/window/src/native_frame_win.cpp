/*
 * Measures how far a window's outer rectangle, as Windows reports it in screen pixels, reaches
 * past its client area on each side, then converts those gaps to device-independent pixels.
 */
#include <windows.h>

#include <QWidget>
#include <cmath>

#include "native_frame.h"

namespace dentaku {

QMargins NativeFrameMargins(const QWidget& window) {
  const auto handle = reinterpret_cast<HWND>(window.winId());
  RECT outer{}, client{};
  GetWindowRect(handle, &outer);
  GetClientRect(handle, &client);
  POINT origin{0, 0};
  ClientToScreen(handle, &origin);
  // Native pixels; Qt's geometry is in device-independent ones.
  const qreal ratio = window.devicePixelRatioF();
  const auto logical = [ratio](long pixels) {
    return static_cast<int>(std::lround(pixels / ratio));
  };
  // GetClientRect starts at 0,0, so its right and bottom are the client's size; adding the screen
  // origin gives the client's far edges. At ratio 1.5, an 11-pixel gap rounds to 7.
  return QMargins(logical(origin.x - outer.left), logical(origin.y - outer.top),
                  logical(outer.right - (origin.x + client.right)),
                  logical(outer.bottom - (origin.y + client.bottom)));
}

}  // namespace dentaku
