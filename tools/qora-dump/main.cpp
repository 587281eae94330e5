#include <cstring>
#include <iostream>

#include "platform/locale_setup.h"
#include "tools/qora-dump/dump.h"

int main(int argc, char **argv) {
  qora::platform::UseUserLocaleWithPlainNumbers();
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::cout << "usage: qora-dump FILE.PLT|FILE.PLE\n"
                 "Unpacks the drawing file into a temporary work folder, loads the frame model\n"
                 "and every case's results, and prints a JSON summary.\n";
    return 0;
  }
  if (argc != 2) {
    std::cerr << "usage: qora-dump FILE.PLT|FILE.PLE\n";
    return 2;
  }
  return qora::dump::dumpDrawingFile(argv[1], std::cout, std::cerr);
}
