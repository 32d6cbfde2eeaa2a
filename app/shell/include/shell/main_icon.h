#pragma once
// The program's icon MAINICON as the window and application icon; it neither installs
// nor draws the desktop's copies (PNG, SVG, ICO).

#include <QIcon>

namespace dentaku {

// The 32x32 picture compiled into the program. No icon theme is searched: that would
// cost the start a quarter of its work before the window is painted, and panels take the
// installed copies at every size from the desktop entry's Icon= anyway.
QIcon MainIcon();

}  // namespace dentaku
