#pragma once
// A drawing file unpacked beside the data set in use: into the staging
// folder "open" under the work folder, each work file written once, its
// model read and checked there, and put in place of the work files in use
// only after all of that has succeeded. Until then, and after a failure at
// any step, the data set in use keeps its work files and its tables and can
// be drawn as before.
#include <string>
#include <string_view>
#include <vector>

#include "data/data_session.h"
#include "data/unpack_common.h"

namespace qora::data {

// Folders under the work folder: where a drawing file is unpacked, and where
// the work files in use wait while the new ones are moved in.
inline constexpr std::string_view StagingFolderName = "open";
inline constexpr std::string_view SetAsideFolderName = "previous";

// What a failed move back adds to the message of the failed move.
inline constexpr std::string_view TextNotPutBack =
    "使用中のデータのﾌｧｲﾙを作業フォルダに戻せませんでした。";
inline constexpr std::string_view TextCannotMoveBack = "ﾌｧｲﾙを元に戻せません。";
inline constexpr std::string_view TextSetAsideFiles = "使用中のデータのうち次のﾌｧｲﾙは ";
inline constexpr std::string_view TextSetAsideFilesEnd = " にあります。";

// How the move of the staged work files into the work folder ended.
enum class SwapOutcome {
  Moved,      // the staged data set is in place
  PutBack,    // a move failed and every file is back where it was
  NotPutBack, // a move failed and so did a move back: the work folder holds
              // files of both data sets, and files of the data set in use
              // wait in the set-aside folder
};

class StagedDataSet {
public:
  // For the data kind and work folder of `inUse`.
  explicit StagedDataSet(const DataSession &inUse);
  // Removes what is still staged, and what is set aside unless files of the
  // data set in use are left there.
  ~StagedDataSet();
  StagedDataSet(const StagedDataSet &) = delete;
  StagedDataSet &operator=(const StagedDataSet &) = delete;

  // Unpacks the drawing file at `path` into a new, empty staging folder.
  UnpackResult unpack(const std::string &path);

  // Reads the model of the unpacked work files with every check of a model
  // load. False with `result` naming `path` and what the loader refused.
  bool loadModel(const std::string &path, UnpackResult &result);

  // Sets the unpacked work files of `inUse` aside and moves the staged ones
  // into the work folder. When a move fails the files go back where they
  // were, in the reverse order; a move back that fails stops that too, and
  // then nothing of the data set in use is removed. `result` names the file
  // and the cause, and after a failed move back also that move, its cause
  // and the files of the data set in use that were left set aside.
  SwapOutcome moveIntoWorkFolder(const DataSession &inUse, UnpackResult &result);

  // After the move: `s` takes the staged data set's model (as a model load
  // sets it), its case maxima, point counts and count of case files.
  void takeTables(DataSession &s);

  // After NotPutBack: the counts of case files in `s` cover the files of
  // both data sets, so that the deletion at exit finds them all in the work
  // folder; the cases of the data set in use answer "no data".
  void countMixedWorkFiles(DataSession &s) const;

  const std::string &stagingFolder() const { return staged_.workFolder; }
  const std::string &setAsideFolder() const { return asideFolder_; }

private:
  DataSession staged_;
  std::string workFolder_, asideFolder_;
  bool keepSetAside_ = false;
};

// Removes the staging and set-aside folders that a run which ended during
// File > Open left, without following a link of either name. A folder that
// cannot be removed is told through `s.messages` (path, cause,
// "ﾌｧｲﾙが削除できません。"). False when one is left.
bool RemoveStagingFolders(DataSession &s);

} // namespace qora::data
