#pragma once
// The error box's stop sign, as the platform's own message boxes show an error: the
// picture only, not its place in the box.

#include <QPixmap>

class QWidget;

namespace dentaku {

// The stop sign <extent> pixels square (device-independent) for <widget>'s screen.
QPixmap StopIcon(const QWidget& widget, int extent);

}  // namespace dentaku
