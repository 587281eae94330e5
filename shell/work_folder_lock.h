#pragma once
// One copy of the program per work folder: a lock file in the work folder,
// held from start-up to the end of the run. The copy that ends deletes the
// work files, so a second copy on the same folder must never run, whether
// or not the DDE socket could be made.
#include <memory>
#include <string>

class QLockFile;

namespace qora::shell {

inline constexpr const char *WorkFolderLockName = "QoraPlot.lock";

class WorkFolderLock {
public:
  enum class Result { Taken, HeldByOtherCopy, Unavailable };

  WorkFolderLock();
  ~WorkFolderLock();
  WorkFolderLock(const WorkFolderLock &) = delete;
  WorkFolderLock &operator=(const WorkFolderLock &) = delete;

  // Makes the work folder when it is missing and locks it. Unavailable (with
  // `error` set) when the lock file cannot be written at all; the program
  // then runs without the lock, as it runs without a work folder it cannot
  // make.
  Result take(const std::string &workFolder, std::string *error = nullptr);
  void release();

private:
  std::unique_ptr<QLockFile> lock_;
};

} // namespace qora::shell
