#pragma once
// A top-level window's frame as Windows itself counts it, in device-independent pixels:
// Windows 10 and 11 count invisible resize borders into the outer rectangle, which Qt's
// frame geometry leaves out. Windows only; it moves nothing.

#include <QMargins>

class QWidget;

namespace dentaku {

// The margins between the window's outer rectangle and its client area.
QMargins NativeFrameMargins(const QWidget& window);

}  // namespace dentaku
