#include "platform/locale_setup.h"

#include <clocale>

namespace qora::platform {

void UseUserLocaleWithPlainNumbers() {
  std::setlocale(LC_ALL, "");
  std::setlocale(LC_NUMERIC, "C");
}

} // namespace qora::platform
