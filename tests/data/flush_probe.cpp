// flush_probe plt|ple DRAWING FOLDER KEPT: opens the drawing file as the
// program does, unpacking it into the work folder FOLDER/temp, then replaces
// the file KEPT as the program replaces a file the user keeps, and prints the
// temporary file that stood in for KEPT. The tests run it as a fresh
// process, with the flush calls it makes logged from outside.
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>

#include "data/data_session.h"
#include "data/unpack_eigen.h"
#include "data/unpack_result.h"
#include "platform/durable_file.h"
#include "platform/message_box.h"

int main(int argc, char **argv) {
  using namespace qora;
  if (argc != 5 || (std::strcmp(argv[1], "plt") != 0 && std::strcmp(argv[1], "ple") != 0)) {
    std::cerr << "usage: flush_probe plt|ple DRAWING FOLDER KEPT\n";
    return 2;
  }
  const bool eigen = std::strcmp(argv[1], "ple") == 0;
  platform::ScriptedMessageBoxes boxes;
  data::DataSession s;
  s.dataKind = eigen ? data::DataKind::EigenResult3D : data::DataKind::Result3D;
  s.applicationFolder = argv[3];
  s.workFolder = s.applicationFolder + "/temp";
  s.messages = &boxes;
  std::error_code ec;
  std::filesystem::create_directories(s.workFolder, ec);
  const data::UnpackResult r =
      eigen ? data::UnpackEigenDrawingFile(s, argv[2]) : data::UnpackResultDrawingFile(s, argv[2]);
  if (!r.ok()) {
    std::cerr << "flush_probe: " << argv[2] << ": " << r.detail << "\n";
    return 1;
  }
  std::cout << platform::temporaryPathFor(argv[4]) << std::endl;
  std::string error;
  if (!platform::replaceFile(argv[4], "[Data File]\n", error)) {
    std::cerr << "flush_probe: " << argv[4] << ": " << error << "\n";
    return 1;
  }
  return 0;
}
