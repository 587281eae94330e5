#include "platform/qt/close_button_only.h"

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#ifdef QORA_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace qora::platform {
namespace {

#ifdef QORA_HAVE_XCB
template <class T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t atom(xcb_connection_t *c, const char *name) {
  Reply<xcb_intern_atom_reply_t> a(
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name),
                            nullptr),
      &std::free);
  return a ? a->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The window a window-typed property of `w` names.
xcb_window_t windowProperty(xcb_connection_t *c, xcb_window_t w, xcb_atom_t property) {
  Reply<xcb_get_property_reply_t> p(
      xcb_get_property_reply(c, xcb_get_property(c, 0, w, property, XCB_ATOM_WINDOW, 0, 1),
                             nullptr),
      &std::free);
  if (!p || p->format != 32 || xcb_get_property_value_length(p.get()) < 4) return XCB_NONE;
  return *static_cast<const xcb_window_t *>(xcb_get_property_value(p.get()));
}

// Whether the window manager running names itself openbox.
bool underOpenbox(xcb_connection_t *c) {
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  const xcb_atom_t check = atom(c, "_NET_SUPPORTING_WM_CHECK");
  const xcb_window_t wm = windowProperty(c, root, check);
  // A window left behind by a window manager that has gone does not point
  // to itself.
  if (wm == XCB_NONE || windowProperty(c, wm, check) != wm) return false;
  Reply<xcb_get_property_reply_t> name(
      xcb_get_property_reply(
          c, xcb_get_property(c, 0, wm, atom(c, "_NET_WM_NAME"), atom(c, "UTF8_STRING"), 0, 64),
          nullptr),
      &std::free);
  if (!name) return false;
  const std::string_view text(static_cast<const char *>(xcb_get_property_value(name.get())),
                              std::size_t(xcb_get_property_value_length(name.get())));
  return text == "Openbox";
}
#endif

} // namespace

void offerOnlyCloseButton(QWidget *dialog) {
#ifdef QORA_HAVE_XCB
  auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!dialog || !x11 || !x11->connection() || !dialog->testAttribute(Qt::WA_WState_Created))
    return;
  xcb_connection_t *c = x11->connection();
  if (!underOpenbox(c)) return;
  const xcb_atom_t types[] = {atom(c, "_NET_WM_WINDOW_TYPE_TOOLBAR"),
                              atom(c, "_NET_WM_WINDOW_TYPE_DIALOG")};
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(dialog->winId()),
                      atom(c, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 2, types);
  xcb_flush(c);
#else
  (void)dialog;
#endif
}

} // namespace qora::platform
