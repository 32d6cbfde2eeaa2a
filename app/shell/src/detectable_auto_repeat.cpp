#include "detectable_auto_repeat.h"

#include <QByteArray>
#include <QGuiApplication>
#include <cstdlib>
#include <memory>

#if QT_CONFIG(xcb)
#include <X11/XKBlib.h>  // last: its macros must not meet Qt's headers
#include <xcb/xcb.h>
#endif

namespace dentaku {

#if QT_CONFIG(xcb)
namespace {

// The event's type, without the high bit that marks an event another client sent; Qt
// takes those as its own too.
quint8 X11EventType(const QByteArray& eventType, const void* message) {
  if (eventType != "xcb_generic_event_t") return 0;
  constexpr quint8 kSentByClient = 0x80;
  return static_cast<const xcb_generic_event_t*>(message)->response_type & ~kSentByClient;
}

}  // namespace
#endif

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
  if (X11EventType(eventType, message) != XCB_KEY_RELEASE) return std::nullopt;
  const auto* release = static_cast<const xcb_key_release_event_t*>(message);
  return X11KeyRelease{release->detail, release->time};
#else
  Q_UNUSED(eventType);
  Q_UNUSED(message);
  return std::nullopt;
#endif
}

bool IsX11FocusIn(const QByteArray& eventType, const void* message) {
#if QT_CONFIG(xcb)
  if (X11EventType(eventType, message) != XCB_FOCUS_IN) return false;
  return static_cast<const xcb_focus_in_event_t*>(message)->detail != XCB_NOTIFY_DETAIL_POINTER;
#else
  Q_UNUSED(eventType);
  Q_UNUSED(message);
  return false;
#endif
}

std::optional<std::bitset<256>> QueryX11Keymap() {
#if QT_CONFIG(xcb)
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (!connection) return std::nullopt;
  const std::unique_ptr<xcb_query_keymap_reply_t, decltype(&std::free)> reply(
      xcb_query_keymap_reply(connection, xcb_query_keymap(connection), nullptr), &std::free);
  if (!reply) return std::nullopt;
  // Byte n holds the keys 8n to 8n + 7, the lowest bit the first of them.
  std::bitset<256> down;
  static_assert(sizeof reply->keys * 8 == 256);
  for (std::size_t code = 0; code < down.size(); ++code)
    down[code] = (reply->keys[code / 8] >> (code % 8)) & 1;
  return down;
#else
  return std::nullopt;
#endif
}

}  // namespace dentaku
