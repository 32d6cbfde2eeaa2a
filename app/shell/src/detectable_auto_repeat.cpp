#include "detectable_auto_repeat.h"

#include <QByteArray>
#include <QGuiApplication>

#if QT_CONFIG(xcb)
#include <X11/XKBlib.h>  // last: its macros must not meet Qt's headers
#include <xcb/xproto.h>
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

std::optional<X11KeyRelease> ReadX11KeyRelease(const QByteArray& eventType, const void* message) {
#if QT_CONFIG(xcb)
  if (eventType != "xcb_generic_event_t") return std::nullopt;
  // The high bit marks an event that another client sent; Qt takes those as keys too.
  constexpr quint8 kSentByClient = 0x80;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  if ((event->response_type & ~kSentByClient) != XCB_KEY_RELEASE) return std::nullopt;
  const auto* release = static_cast<const xcb_key_release_event_t*>(message);
  return X11KeyRelease{release->detail, release->time};
#else
  Q_UNUSED(eventType);
  Q_UNUSED(message);
  return std::nullopt;
#endif
}

}  // namespace dentaku
