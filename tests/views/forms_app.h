#pragma once
// The one application object of the form tests.
#include <QApplication>

namespace views_test {

inline QApplication &app() {
  static int argc = 1;
  static char name[] = "test_views_forms";
  static char *argv[] = {name, nullptr};
  // Never destroyed: the input device that the tests' key clicks create is
  // freed at exit and must not find the application gone.
  static QApplication *application = new QApplication(argc, argv);
  return *application;
}

} // namespace views_test
