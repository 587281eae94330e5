#include "data/staged_data_set.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>

#include "data/file_ops.h"
#include "data/model_loader.h"
#include "data/unit_system.h"
#include "data/unpack_io.h"
#include "data/unpack_result.h"
#include "data/work_files.h"
#include "data/work_folder.h"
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

// One move of a file, through the file-system seam so that a failing one can
// be shown in tests. `shown`: the file in the work folder that a failure
// names.
struct Move {
  std::string from, to, shown;
};
int move(const std::string &from, const std::string &to) {
  if (platform::fileSystemCalls().rename(from.c_str(), to.c_str()) == 0) return 0;
  return errno ? errno : EIO;
}

// Removes the folder `name` of the work folder; false with the message.
bool removeFolder(const std::string &workFolder, std::string_view name, std::string &message) {
  std::string failedPath, error;
  if (RemoveFolderInWorkFolder(workFolder, name, failedPath, error)) return true;
  message = fileErrorMessage(failedPath, error, TextCannotDelete);
  return false;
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
  std::string ignored; // the next start-up removes what is left, or says why not
  removeFolder(workFolder_, StagingFolderName, ignored);
  if (!keepSetAside_) removeFolder(workFolder_, SetAsideFolderName, ignored);
}

UnpackResult StagedDataSet::unpack(const std::string &path) {
  UnpackResult r;
  // Anything left by an open that never ended is not this file's; a link
  // of either name goes, never what it points to.
  for (std::string_view name : {StagingFolderName, SetAsideFolderName}) {
    if (!removeFolder(workFolder_, name, r.detail)) {
      r.code = UnpackCode::WriteFailed;
      return r;
    }
    const std::string folder = under(workFolder_, name);
    if (::mkdir(folder.c_str(), 0700) != 0) {
      writeFailure(folder, std::strerror(errno), r);
      return r;
    }
  }
  return UnpackResultDrawingFile(staged_, path);
}

bool StagedDataSet::loadModel(const std::string &path, UnpackResult &result) {
  ModelTables fresh;
  const ModelLoadResult m = ReadModelFromWorkFiles(staged_, fresh);
  if (m.ok) {
    staged_.model = std::move(fresh);
    return true;
  }
  result.code = UnpackCode::Damaged;
  result.cause = path;
  for (const std::string &text : m.messages)
    result.cause += "\r\n" + text;
  result.detail = result.cause;
  return false;
}

SwapOutcome StagedDataSet::moveIntoWorkFolder(const DataSession &inUse, UnpackResult &result) {
  // Every move is laid out before the first one: once files move, nothing
  // but the moves themselves can fail.
  std::vector<Move> moves;
  for (const std::string &name : UnpackedWorkFiles(inUse)) {
    const std::string inPlace = under(workFolder_, name);
    moves.push_back({inPlace, under(asideFolder_, name), inPlace});
  }
  const std::size_t setAside = moves.size();
  for (const std::string &name : filesIn(staged_.workFolder)) {
    const std::string inPlace = under(workFolder_, name);
    moves.push_back({under(staged_.workFolder, name), inPlace, inPlace});
  }

  std::size_t done = 0;
  int err = 0;
  while (done < moves.size() && (err = move(moves[done].from, moves[done].to)) == 0)
    ++done;
  if (done == moves.size()) return SwapOutcome::Moved;

  // Back in the reverse order, so each name is free when its file returns.
  // A move back that fails ends this as well: the files not yet back stay
  // where they are, and none of them is removed.
  std::size_t left = done;
  int backErr = 0;
  while (left > 0 && (backErr = move(moves[left - 1].to, moves[left - 1].from)) == 0)
    --left;
  writeFailure(moves[done].shown, std::strerror(err), result);
  if (left == 0) return SwapOutcome::PutBack;

  keepSetAside_ = true;
  std::string &text = result.detail;
  text += "\r\n";
  text += TextNotPutBack;
  text += "\r\n" + fileErrorMessage(moves[left - 1].to, std::strerror(backErr), TextCannotMoveBack);
  const std::size_t stillAside = std::min(left, setAside);
  if (stillAside > 0) {
    text += "\r\n";
    text += TextSetAsideFiles;
    text += asideFolder_;
    text += TextSetAsideFilesEnd;
    for (std::size_t i = 0; i < stillAside; ++i)
      text += "\r\n" + std::filesystem::path(moves[i].to).filename().string();
  }
  return SwapOutcome::NotPutBack;
}

void StagedDataSet::takeTables(DataSession &s) {
  // As a model load sets them.
  s.model = std::move(staged_.model);
  s.UnitSystem = unitSystemFromDataUnitCode(s.model.DataUnitCode);
  s.settings.PrintMargins.Left = ModelLoadPrintMargins[0];
  s.settings.PrintMargins.Right = ModelLoadPrintMargins[1];
  s.settings.PrintMargins.Upper = ModelLoadPrintMargins[2];
  s.settings.PrintMargins.Under = ModelLoadPrintMargins[3];
  takeCaseResults(s, staged_.results);
  s.workFilesOnDisk = staged_.workFilesOnDisk;
}

void StagedDataSet::countMixedWorkFiles(DataSession &s) const {
  WorkFilesOnDisk &n = s.workFilesOnDisk;
  n.caseFiles = std::max(
      {n.caseFiles, std::int32_t(s.model.ResultCaseCount), staged_.workFilesOnDisk.caseFiles});
  n.modeFiles = std::max(
      {n.modeFiles, std::int32_t(s.model.EigenModeCount), staged_.workFilesOnDisk.modeFiles});
  s.results.resetCases(0);
}

bool RemoveStagingFolders(DataSession &s) {
  bool removed = true;
  for (std::string_view name : {StagingFolderName, SetAsideFolderName}) {
    std::string message;
    if (removeFolder(s.workFolder, name, message)) continue;
    removed = false;
    if (s.messages) s.messages->show(message, {}, platform::Buttons::Ok, platform::Icon::None);
  }
  return removed;
}

} // namespace qora::data
