#pragma once
// The one application object of the form tests.
#include <QApplication>

namespace views_test {

inline QApplication &app() {
  static int argc = 1;
  static char name[] = "test_views_forms";
  static char *argv[] = {name, nullptr};
  static QApplication application(argc, argv);
  return application;
}

} // namespace views_test
