#pragma once
// The program's icon MAINICON as the window and application icon; the desktop's copies
// (PNG, SVG, ICO) are installed files and never read by the program.

#include <QIcon>

namespace dentaku {

// Built from the picture compiled into the program: no image file is read and no image
// plug-in is loaded at start-up.
QIcon MainIcon();

}  // namespace dentaku
