#pragma once
// Fonts and painting need a GUI application; tests share one.
#include <QGuiApplication>

namespace qora::testing {

inline void ensureGuiApp() {
  if (QCoreApplication::instance()) return;
  static int argc = 1;
  static char name[] = "test_devices";
  static char *argv[] = {name, nullptr};
  new QGuiApplication(argc, argv);
}

} // namespace qora::testing
