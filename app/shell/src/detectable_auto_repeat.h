#pragma once
// X11's detectable auto-repeat for the program's own connection, the key releases and
// focus changes that the server sends it, and which keys are down at the server; kept
// apart because the X headers define macros (KeyPress, None, Bool) that clash with Qt's
// names. It selects no events beyond those Qt selects on the program's own windows.

#include <QtGlobal>
#include <bitset>
#include <optional>

class QByteArray;

namespace dentaku {

// Asks the X server to send a held key as repeated presses and one release, instead of
// release and press pairs that Qt cannot always tell from real ones. Returns whether the
// server agreed; false off X11.
bool AskForDetectableAutoRepeat();

// A key release as the X server sent it: the key code, which Qt's key events carry as
// their native scan code, and the server's time in milliseconds.
struct X11KeyRelease {
  quint32 keyCode;
  quint32 time;
};

// The key release that one of Qt's native events reports; none for any other event, and
// none off X11.
std::optional<X11KeyRelease> ReadX11KeyRelease(const QByteArray& eventType, const void* message);

// Whether one of Qt's native events tells that a window of the program got the keyboard;
// false for a focus event sent only because the pointer is over the window, and off X11.
bool IsX11FocusIn(const QByteArray& eventType, const void* message);

// The keys that are down at the X server right now, a bit for each key code; none off
// X11 or when the server does not answer.
std::optional<std::bitset<256>> QueryX11Keymap();

}  // namespace dentaku
