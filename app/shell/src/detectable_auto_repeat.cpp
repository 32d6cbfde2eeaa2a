#include "detectable_auto_repeat.h"

#include <QByteArray>
#include <QGuiApplication>

#if QT_CONFIG(xcb)
#include <X11/XKBlib.h>  // last: its macros must not meet Qt's headers
#include <X11/extensions/XI2.h>
#include <X11/extensions/XI2proto.h>
#include <sys/uio.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>
#endif

namespace dentaku {

#if QT_CONFIG(xcb)
namespace {

// XInput's major opcode on the program's connection once raw releases are selected.
quint8 g_xinputOpcode = 0;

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

bool SelectRawKeyReleases() {
#if QT_CONFIG(xcb)
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (!connection || !x11->display()) return false;
  // 1. XInput's opcode; Qt has already agreed on version 2 of it with the server.
  static xcb_extension_t xinput = {"XInputExtension", 0};
  const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xinput);
  if (!extension || !extension->present) return false;
  // 2. XISelectEvents on the root window, for the master devices: a selection apart from
  //    Qt's own for all devices there, which one for the same devices would replace.
  //    Sent as the protocol lays it out (XI2proto.h), so no client library of XInput is
  //    needed beside the one inside Qt.
  struct {
    xXISelectEventsReq request;
    xXIEventMask mask;
    quint8 bits[4];
  } select{};
  select.request.win = DefaultRootWindow(x11->display());
  select.request.num_masks = 1;
  select.mask.deviceid = XIAllMasterDevices;
  select.mask.mask_len = sizeof select.bits / 4;
  XISetMask(select.bits, XI_RawKeyRelease);
  // xcb writes the request's header into the first part, and needs two spare parts
  // before it.
  iovec parts[3] = {{}, {}, {&select, sizeof select}};
  const xcb_protocol_request_t request = {1, &xinput, X_XISelectEvents, 1};
  xcb_send_request(connection, 0, parts + 2, &request);
  xcb_flush(connection);
  g_xinputOpcode = extension->major_opcode;
  return true;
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
  const quint8 type = event->response_type & ~kSentByClient;
  if (type == XCB_KEY_RELEASE) {
    const auto* release = static_cast<const xcb_key_release_event_t*>(message);
    return X11KeyRelease{release->detail, release->time, false};
  }
  if (type == XCB_GE_GENERIC && g_xinputOpcode != 0) {
    const auto* raw = static_cast<const xXIRawEvent*>(message);
    if (raw->extension == g_xinputOpcode && raw->evtype == XI_RawKeyRelease)
      return X11KeyRelease{raw->detail, raw->time, true};
  }
  return std::nullopt;
#else
  Q_UNUSED(eventType);
  Q_UNUSED(message);
  return std::nullopt;
#endif
}

}  // namespace dentaku
