#include <iostream>

#include "platform/locale_setup.h"
#include "tools/gen/gen_cli.h"

int main(int argc, char **argv) {
  qora::platform::UseUserLocaleWithPlainNumbers();
  return qora::gen::runGenerator(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                                 std::cerr);
}
