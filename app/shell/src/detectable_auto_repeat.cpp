#include "detectable_auto_repeat.h"

#include <QGuiApplication>

#if QT_CONFIG(xcb)
#include <X11/XKBlib.h>  // last: its macros must not meet Qt's headers
#endif

namespace dentaku {

bool AskForDetectableAutoRepeat() {
#if QT_CONFIG(xcb)
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  Display* display = x11 ? x11->display() : nullptr;
  if (!display) return false;
  Bool supported = False;
  return XkbSetDetectableAutoRepeat(display, True, &supported) && supported;
#else
  return false;
#endif
}

}  // namespace dentaku
