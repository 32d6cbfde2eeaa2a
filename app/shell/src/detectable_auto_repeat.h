#pragma once
// X11's detectable auto-repeat for the program's own connection, and the key releases that
// the server sends it; kept apart because the X headers define macros (KeyPress, None,
// Bool) that clash with Qt's names.

#include <QtGlobal>
#include <optional>

class QByteArray;

namespace dentaku {

// Asks the X server to send a held key as repeated presses and one release, instead of
// release and press pairs that Qt cannot always tell from real ones. Returns whether the
// server agreed; false off X11.
bool AskForDetectableAutoRepeat();

// Asks the X server for XInput's raw key releases as well, which it sends whichever
// window has the keyboard: a release that comes while a closing box hands the focus on
// reaches no window of the program. Returns whether it could ask; false off X11.
bool SelectRawKeyReleases();

// A key release as the X server sent it: the key code, which Qt's key events carry as
// their native scan code, and the server's time in milliseconds.
struct X11KeyRelease {
  quint32 keyCode;
  quint32 time;
  bool raw;  // a raw release, which only the program itself asked for
};

// The key release that one of Qt's native events reports; none for any other event, and
// none off X11.
std::optional<X11KeyRelease> ReadX11KeyRelease(const QByteArray& eventType, const void* message);

}  // namespace dentaku
