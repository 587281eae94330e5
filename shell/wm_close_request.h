#pragma once
// The window manager's request to close a window (the X11 WM_DELETE_WINDOW
// protocol message), seen as it arrives from the X server. Qt drops such a
// request for a window that a modal dialog blocks before any close event
// reaches the program; the main window still has to answer it (it refuses
// and names the open dialog), so it watches for the request here.
#include <QAbstractNativeEventFilter>
#include <cstdint>
#include <functional>
#include <optional>

namespace qora::shell {

class WmCloseRequests : public QAbstractNativeEventFilter {
public:
  // The two atoms that make up the request on one X server.
  struct Atoms {
    std::uint32_t protocols = 0;    // WM_PROTOCOLS
    std::uint32_t deleteWindow = 0; // WM_DELETE_WINDOW
  };
  // The atoms of the X server the program runs on; nothing when it does not
  // run on X11.
  static std::optional<Atoms> x11Atoms();

  // `request` is called with the X window id of each close request; it
  // returns true when it has taken the request (it is then not passed on).
  WmCloseRequests(Atoms atoms, std::function<bool(std::uintptr_t window)> request);

  bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
  Atoms atoms_;
  std::function<bool(std::uintptr_t)> request_;
};

} // namespace qora::shell
