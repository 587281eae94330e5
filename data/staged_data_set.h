#pragma once
// A drawing file unpacked beside the data set in use: into the staging
// folder "open" under the work folder, each work file written once, and put
// in place of the work files in use only after the whole unpacking has
// succeeded. Until then, and after a failure at any step, the data set in
// use keeps its work files and its tables and can be drawn as before.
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

class StagedDataSet {
public:
  // For the data kind and work folder of `inUse`.
  explicit StagedDataSet(const DataSession &inUse);
  // Removes whatever is still staged or set aside.
  ~StagedDataSet();
  StagedDataSet(const StagedDataSet &) = delete;
  StagedDataSet &operator=(const StagedDataSet &) = delete;

  // Unpacks the drawing file at `path` into the emptied staging folder.
  UnpackResult unpack(const std::string &path);

  // Sets the unpacked work files of `inUse` aside and moves the staged ones
  // into the work folder. When a move fails every file goes back where it
  // was: false, with `result` naming the file and the cause.
  bool moveIntoWorkFolder(const DataSession &inUse, UnpackResult &result);

  // After the move: `s` takes the staged data set's section table, unit
  // code, case maxima, point counts and its count of case files, and the
  // work files set aside are removed.
  void takeTables(DataSession &s);

  const std::string &stagingFolder() const { return staged_.workFolder; }

private:
  void emptyFolders();

  DataSession staged_;
  std::string workFolder_, asideFolder_;
};

} // namespace qora::data
