#pragma once
// The stop sign of the error box, as the platform's own message boxes draw an error; it
// neither places nor scales the picture beyond the size asked for.

#include <QPixmap>

class QWidget;

namespace dentaku {

// The stop sign <extent> pixels square (device-independent) for <widget>'s screen.
QPixmap StopIcon(const QWidget& widget, int extent);

}  // namespace dentaku
