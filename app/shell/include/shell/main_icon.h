#pragma once
// The program's icon MAINICON as the window and application icon; it neither installs
// nor draws the desktop's copies (PNG, SVG, ICO).

#include <QIcon>

namespace dentaku {

// The installed icon from the desktop's icon theme, at every size it has, so that
// panels and task switchers need not upscale; where no theme holds it (a build tree, a
// private prefix), the 32x32 picture compiled into the program.
QIcon MainIcon();

}  // namespace dentaku
