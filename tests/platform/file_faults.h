#pragma once
// Test support: swaps the file-system calls of platform/durable_file.h for
// the life of one object. Every call is recorded (with the path it acts on)
// and a rule may make any of them fail with an error number, as a full disk,
// a failing device or a vanished folder would.
#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/durable_file.h"

namespace qora::testing {

class FileFaults {
public:
  struct Call {
    std::string what; // "open", "read", "write", "fsync", "close", "rename"
    std::string path; // the file (or folder) acted on; for rename the source
    std::string to;   // rename only
    int flags = 0;    // open only
  };
  // The error number a call fails with, 0 to let it pass.
  using Rule = std::function<int(const Call &)>;

  FileFaults() : saved_(platform::fileSystemCalls()) {
    current() = this;
    platform::fileSystemCalls() = {&open_, &read_, &write_, &fsync_, &close_, &rename_};
  }
  ~FileFaults() {
    platform::fileSystemCalls() = saved_;
    current() = nullptr;
  }
  FileFaults(const FileFaults &) = delete;
  FileFaults &operator=(const FileFaults &) = delete;

  void failWhen(Rule rule) { rule_ = std::move(rule); }

  // Whether `path` was flushed to the disk under its temporary name before
  // the rename that put it in place, and its folder flushed after.
  bool putInPlaceDurably(const std::string &path) const {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    for (std::size_t r = 0; r < calls.size(); ++r) {
      if (calls[r].what != "rename" || calls[r].to != path) continue;
      bool fileSynced = false, folderSynced = false;
      for (std::size_t i = 0; i < r; ++i)
        fileSynced = fileSynced || (calls[i].what == "fsync" && calls[i].path == calls[r].path);
      for (std::size_t i = r + 1; i < calls.size(); ++i)
        folderSynced = folderSynced || (calls[i].what == "fsync" && calls[i].path == folder);
      if (fileSynced && folderSynced) return true;
    }
    return false;
  }

  std::vector<Call> calls;

private:
  static FileFaults *&current() {
    static FileFaults *f = nullptr;
    return f;
  }
  static std::string pathOf(int fd) {
    std::error_code ec;
    const auto p = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd), ec);
    return ec ? std::string() : p.string();
  }
  static std::string absolute(const char *path) {
    std::error_code ec;
    const auto p = std::filesystem::absolute(path, ec).lexically_normal().string();
    return p.size() > 1 && p.back() == '/' ? p.substr(0, p.size() - 1) : p;
  }
  // Records the call; true (with errno set) when the rule fails it.
  static bool fails(Call call) {
    FileFaults &f = *current();
    f.calls.push_back(call);
    const int err = f.rule_ ? f.rule_(call) : 0;
    if (err == 0) return false;
    errno = err;
    return true;
  }
  static int open_(const char *path, int flags, mode_t mode) {
    if (fails({"open", absolute(path), {}, flags})) return -1;
    return current()->saved_.open(path, flags, mode);
  }
  static ssize_t read_(int fd, void *data, std::size_t size) {
    if (fails({"read", pathOf(fd), {}})) return -1;
    return current()->saved_.read(fd, data, size);
  }
  static ssize_t write_(int fd, const void *data, std::size_t size) {
    if (fails({"write", pathOf(fd), {}})) return -1;
    return current()->saved_.write(fd, data, size);
  }
  static int fsync_(int fd) {
    if (fails({"fsync", pathOf(fd), {}})) return -1;
    return current()->saved_.fsync(fd);
  }
  static int close_(int fd) {
    const std::string path = pathOf(fd);
    const int r = current()->saved_.close(fd); // the descriptor is gone either way
    if (fails({"close", path, {}})) return -1;
    return r;
  }
  static int rename_(const char *from, const char *to) {
    if (fails({"rename", absolute(from), absolute(to)})) return -1;
    return current()->saved_.rename(from, to);
  }

  platform::FileSystemCalls saved_;
  Rule rule_;
};

} // namespace qora::testing
