#include "shell/wm_close_request.h"

#include <QByteArray>
#include <QGuiApplication>
#include <cstdlib>
#include <cstring>
#ifdef QORA_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace qora::shell {
namespace {

#ifdef QORA_HAVE_XCB
std::uint32_t internAtom(xcb_connection_t *c, const char *name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(c, 1, std::uint16_t(std::strlen(name)), name);
  xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(c, cookie, nullptr);
  if (!reply) return 0;
  const std::uint32_t atom = reply->atom;
  std::free(reply);
  return atom;
}
#endif

} // namespace

std::optional<WmCloseRequests::Atoms> WmCloseRequests::x11Atoms() {
#ifdef QORA_HAVE_XCB
  auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11 || !x11->connection()) return std::nullopt;
  Atoms a{internAtom(x11->connection(), "WM_PROTOCOLS"),
          internAtom(x11->connection(), "WM_DELETE_WINDOW")};
  if (a.protocols == 0 || a.deleteWindow == 0) return std::nullopt;
  return a;
#else
  return std::nullopt;
#endif
}

WmCloseRequests::WmCloseRequests(Atoms atoms, std::function<bool(std::uintptr_t)> request)
    : atoms_(atoms), request_(std::move(request)) {}

bool WmCloseRequests::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) {
#ifndef QORA_HAVE_XCB
  (void)eventType;
  (void)message;
  return false;
#else
  if (eventType != "xcb_generic_event_t" || !message || !request_) return false;
  const auto *event = static_cast<const xcb_generic_event_t *>(message);
  if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
  const auto *m = static_cast<const xcb_client_message_event_t *>(message);
  if (m->format != 32 || m->type != atoms_.protocols || m->data.data32[0] != atoms_.deleteWindow)
    return false;
  return request_(m->window);
#endif
}

} // namespace qora::shell
