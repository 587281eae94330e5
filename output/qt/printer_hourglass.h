#pragma once
// The hourglass pointer for the length of a print or a printer query; no
// pointer is touched without a GUI application (tests, tools).
#include <QCursor>
#include <QGuiApplication>

namespace qora::output {

class HourglassPointer {
public:
  HourglassPointer() {
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
      QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
      active_ = true;
    }
  }
  ~HourglassPointer() {
    if (active_) QGuiApplication::restoreOverrideCursor();
  }
  HourglassPointer(const HourglassPointer &) = delete;
  HourglassPointer &operator=(const HourglassPointer &) = delete;

private:
  bool active_ = false;
};

} // namespace qora::output
