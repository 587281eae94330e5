#pragma once
// SIGTERM, SIGINT and SIGHUP end the program the way File > Exit does, so
// the settings, the INI file and the work files are looked after on that way
// out too. The signal only writes to a pipe; the main loop does the rest.
#include <QObject>

class QSocketNotifier;

namespace qora::shell {

class MainWindow;

class ExitSignals : public QObject {
  Q_OBJECT
public:
  explicit ExitSignals(MainWindow &window);
  ~ExitSignals() override;

private:
  MainWindow &window_;
  QSocketNotifier *notifier_ = nullptr;
};

} // namespace qora::shell
