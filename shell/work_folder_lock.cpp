#include "shell/work_folder_lock.h"

#include <QLockFile>
#include <filesystem>

namespace qora::shell {

WorkFolderLock::WorkFolderLock() = default;

WorkFolderLock::~WorkFolderLock() {
  release();
}

WorkFolderLock::Result WorkFolderLock::take(const std::string &workFolder, std::string *error) {
  release();
  std::error_code ec;
  std::filesystem::create_directories(workFolder, ec);
  auto lock =
      std::make_unique<QLockFile>(QString::fromStdString(workFolder + "/" + WorkFolderLockName));
  // Held for the whole run: only a lock whose program is gone is stale,
  // never one that is merely old.
  lock->setStaleLockTime(0);
  if (lock->tryLock(0)) {
    lock_ = std::move(lock);
    return Result::Taken;
  }
  if (lock->error() == QLockFile::LockFailedError) return Result::HeldByOtherCopy;
  if (error)
    *error = lock->error() == QLockFile::PermissionError ? "permission denied"
                                                         : "the lock file cannot be written";
  return Result::Unavailable;
}

void WorkFolderLock::release() {
  if (lock_) lock_->unlock();
  lock_.reset();
}

} // namespace qora::shell
