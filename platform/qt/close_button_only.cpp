#include "platform/qt/close_button_only.h"

#include <QChildEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>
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

// Under openbox: the toolbar type in front of the types the toolkit has set.
// A window manager reads the type when it takes the window on, so this runs
// once the native window exists and before it is mapped.
void typeAsToolbarUnderOpenbox(QWidget *window) {
#ifdef QORA_HAVE_XCB
  auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11 || !x11->connection() || !window->testAttribute(Qt::WA_WState_Created)) return;
  xcb_connection_t *c = x11->connection();
  if (!underOpenbox(c)) return;
  const auto w = xcb_window_t(window->winId());
  const xcb_atom_t typeProperty = atom(c, "_NET_WM_WINDOW_TYPE");
  const xcb_atom_t toolbar = atom(c, "_NET_WM_WINDOW_TYPE_TOOLBAR");
  std::vector<xcb_atom_t> types{toolbar};
  Reply<xcb_get_property_reply_t> set(
      xcb_get_property_reply(c, xcb_get_property(c, 0, w, typeProperty, XCB_ATOM_ATOM, 0, 32),
                             nullptr),
      &std::free);
  if (set && set->format == 32) {
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(set.get()));
    for (int i = 0; i < xcb_get_property_value_length(set.get()) / 4; ++i)
      if (atoms[i] != toolbar) types.push_back(atoms[i]);
  }
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, typeProperty, XCB_ATOM_ATOM, 32,
                      std::uint32_t(types.size()), types.data());
  xcb_flush(c);
#else
  (void)window;
#endif
}

// The window's flags with a title and a close button only; its type and
// every other hint kept.
Qt::WindowFlags closeButtonOnlyFlags(Qt::WindowFlags flags) {
  return (flags & ~(Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                    Qt::WindowContextHelpButtonHint | Qt::WindowShadeButtonHint)) |
         Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
}

void setCloseButtonOnlyFlags(QWidget *window) {
  const Qt::WindowFlags flags = closeButtonOnlyFlags(window->windowFlags());
  if (flags == window->windowFlags()) return;
  if (!window->testAttribute(Qt::WA_WState_Created)) {
    window->setWindowFlags(flags);
    return;
  }
  // Created already (a message box the toolkit opens): the native window
  // takes the flags as they are, without being made anew.
  window->overrideWindowFlags(flags);
  if (QWindow *handle = window->windowHandle()) handle->setFlags(flags);
}

bool isDialogWindow(const QWidget *w) {
  return w->isWindow() && (w->windowType() == Qt::Dialog || w->windowType() == Qt::Tool);
}

// Lives as a child of the window, as long as it.
class CloseButtonOnly : public QObject {
public:
  CloseButtonOnly(QWidget *window, bool itsDialogsToo)
      : QObject(window), window_(window), itsDialogsToo_(itsDialogsToo) {
    setObjectName(QStringLiteral("closeButtonOnly"));
    setCloseButtonOnlyFlags(window);
    window->installEventFilter(this);
  }

  static bool on(const QWidget *window) {
    return window->findChild<QObject *>(QStringLiteral("closeButtonOnly"),
                                        Qt::FindDirectChildrenOnly) != nullptr;
  }

  bool eventFilter(QObject *watched, QEvent *event) override {
    if (watched != window_) return false;
    if (event->type() == QEvent::Show) {
      // After the native window is made, before it is mapped.
      setCloseButtonOnlyFlags(window_);
      typeAsToolbarUnderOpenbox(window_);
    } else if (itsDialogsToo_ && event->type() == QEvent::ChildPolished) {
      // A child is polished as it is first shown, before its show event.
      auto *child = qobject_cast<QWidget *>(static_cast<QChildEvent *>(event)->child());
      if (child && isDialogWindow(child) && !on(child)) new CloseButtonOnly(child, true);
    }
    return false;
  }

private:
  QWidget *window_;
  bool itsDialogsToo_;
};

} // namespace

void offerOnlyCloseButton(QWidget *window) {
  if (window && !CloseButtonOnly::on(window)) new CloseButtonOnly(window, false);
}

void offerOnlyCloseButtonWithItsDialogs(QWidget *window) {
  if (window && !CloseButtonOnly::on(window)) new CloseButtonOnly(window, true);
}

} // namespace qora::platform
