#include "data/work_folder.h"

#include <filesystem>

#include "data/data_session.h"

namespace qora::data {

std::string WorkFolderPath(std::string_view applicationFolder) {
  return std::string(applicationFolder) + "/temp";
}

void CreateWorkFolder(DataSession &session) {
  const std::string folder = WorkFolderPath(session.applicationFolder);
  std::error_code ec;
  std::filesystem::create_directory(folder, ec); // errors are passed over on purpose
  session.workFolder = folder;
}

} // namespace qora::data
