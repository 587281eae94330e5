#include "data/staged_data_set.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "data/unpack_io.h"
#include "data/unpack_result.h"
#include "data/work_files.h"
#include "platform/durable_file.h"

namespace qora::data {
namespace {

std::string under(const std::string &folder, std::string_view name) {
  return folder + "/" + std::string(name);
}

// The names of the files in `folder`.
std::vector<std::string> filesIn(const std::string &folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec)) names.push_back(it->path().filename().string());
  return names;
}

void removeFilesIn(const std::string &folder) {
  for (const std::string &name : filesIn(folder))
    ::unlink(under(folder, name).c_str());
}

// One move of a file, through the file-system seam so that a failing one can
// be shown in tests.
struct Move {
  std::string from, to;
};
bool move(const Move &m) {
  return platform::fileSystemCalls().rename(m.from.c_str(), m.to.c_str()) == 0;
}

} // namespace

StagedDataSet::StagedDataSet(const DataSession &inUse) {
  staged_.variant = inUse.variant;
  staged_.dataKind = inUse.dataKind;
  staged_.applicationFolder = inUse.applicationFolder;
  workFolder_ = workFilePath(inUse, "");
  workFolder_.pop_back(); // the separator
  staged_.workFolder = under(workFolder_, StagingFolderName);
  asideFolder_ = under(workFolder_, SetAsideFolderName);
}

StagedDataSet::~StagedDataSet() {
  emptyFolders();
  ::rmdir(staged_.workFolder.c_str());
  ::rmdir(asideFolder_.c_str());
}

void StagedDataSet::emptyFolders() {
  removeFilesIn(staged_.workFolder);
  removeFilesIn(asideFolder_);
}

UnpackResult StagedDataSet::unpack(const std::string &path) {
  // Anything left by an open that never ended is not this file's.
  ::mkdir(staged_.workFolder.c_str(), 0755);
  ::mkdir(asideFolder_.c_str(), 0755);
  emptyFolders();
  return UnpackResultDrawingFile(staged_, path);
}

bool StagedDataSet::moveIntoWorkFolder(const DataSession &inUse, UnpackResult &result) {
  std::vector<Move> done;
  // `shown`: the file in the work folder that the message names.
  auto tryMove = [&](Move m, const std::string &shown) {
    if (move(m)) {
      done.push_back(std::move(m));
      return true;
    }
    const int err = errno;
    writeFailure(shown, std::strerror(err ? err : EIO), result);
    // Back in the reverse order, so each name is free when its file returns.
    for (auto it = done.rbegin(); it != done.rend(); ++it)
      move({it->to, it->from});
    return false;
  };
  for (const std::string &name : UnpackedWorkFiles(inUse)) {
    const std::string inPlace = under(workFolder_, name);
    if (!tryMove({inPlace, under(asideFolder_, name)}, inPlace)) return false;
  }
  for (const std::string &name : filesIn(staged_.workFolder)) {
    const std::string inPlace = under(workFolder_, name);
    if (!tryMove({under(staged_.workFolder, name), inPlace}, inPlace)) return false;
  }
  return true;
}

void StagedDataSet::takeTables(DataSession &s) {
  s.model.SectionTable = std::move(staged_.model.SectionTable);
  s.model.DataUnitCode = staged_.model.DataUnitCode;
  takeCaseResults(s, staged_.results);
  s.workFilesOnDisk = staged_.workFilesOnDisk;
  removeFilesIn(asideFolder_);
}

} // namespace qora::data
