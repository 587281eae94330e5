#pragma once
// The hourglass pointer while a long step runs, and the default pointer
// again while a message box or a dialog inside it waits for the user.
#include <QApplication>

namespace qora::shell {

class BusyCursor {
public:
  BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyCursor() { QApplication::restoreOverrideCursor(); }
  BusyCursor(const BusyCursor &) = delete;
  BusyCursor &operator=(const BusyCursor &) = delete;

  // The default pointer for the life of the pause, the hourglass after it.
  class Pause {
  public:
    explicit Pause(BusyCursor &) { QApplication::restoreOverrideCursor(); }
    ~Pause() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    Pause(const Pause &) = delete;
    Pause &operator=(const Pause &) = delete;
  };
};

} // namespace qora::shell
