#include "platform/qt/application.h"

#include "platform/locale_setup.h"

namespace qora::platform {

Application::Application(int &argc, char **argv) : QApplication(argc, argv) {
  UseUserLocaleWithPlainNumbers();
}

} // namespace qora::platform
