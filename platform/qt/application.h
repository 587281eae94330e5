#pragma once
// The application object of every program that draws through Qt. Qt takes
// the whole C locale from the environment when the object is made; the
// programs then keep the user's language but the '.' decimal point
// (UseUserLocaleWithPlainNumbers), so a value is printed and read alike in
// every program whatever the user's locale.
#include <QApplication>

namespace qora::platform {

class Application : public QApplication {
public:
  Application(int &argc, char **argv);
};

} // namespace qora::platform
