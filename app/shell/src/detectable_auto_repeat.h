#pragma once
// X11's detectable auto-repeat for the program's own connection; kept apart because the
// X headers define macros (KeyPress, None, Bool) that clash with Qt's names.

namespace dentaku {

// Asks the X server to send a held key as repeated presses and one release, instead of
// release and press pairs that Qt cannot always tell from real ones. Returns whether the
// server agreed; false off X11.
bool AskForDetectableAutoRepeat();

}  // namespace dentaku
