#include "data/work_folder.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>
#include <vector>

#include "data/data_session.h"

namespace qora::data {
namespace {

// Folders under the staging folders are nothing the program makes; a few
// levels are removed all the same, a deeper tree is refused.
constexpr int MaxDepth = 8;

struct Removal {
  std::string failedPath, error;
  bool fail(const std::string &path, int err) {
    failedPath = path;
    error = std::strerror(err);
    return false;
  }
};

// The names in the open folder `fd` (a duplicate is read, `fd` stays open).
std::vector<std::string> namesIn(int fd) {
  std::vector<std::string> names;
  const int own = ::dup(fd);
  if (own < 0) return names;
  DIR *d = ::fdopendir(own);
  if (!d) {
    ::close(own);
    return names;
  }
  while (const dirent *e = ::readdir(d)) {
    const std::string n = e->d_name;
    if (n != "." && n != "..") names.push_back(n);
  }
  ::closedir(d);
  return names;
}

bool removeAt(int parent, const std::string &parentPath, const std::string &name, int depth,
              Removal &r);

// Removes every entry of the open folder `fd`.
bool emptyFolder(int fd, const std::string &path, int depth, Removal &r) {
  ::lseek(fd, 0, SEEK_SET);
  for (const std::string &name : namesIn(fd))
    if (!removeAt(fd, path, name, depth, r)) return false;
  return true;
}

// Removes `name` of the open folder `parent`: a folder with what is in it,
// anything else (a file, a link, a FIFO) by its name alone.
bool removeAt(int parent, const std::string &parentPath, const std::string &name, int depth,
              Removal &r) {
  const std::string path = parentPath + "/" + name;
  const int fd = ::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    const int err = errno;
    if (err == ENOENT) return true;
    // Not a folder, or a link to anything: the name itself goes.
    if (err != ENOTDIR && err != ELOOP) return r.fail(path, err);
    if (::unlinkat(parent, name.c_str(), 0) != 0 && errno != ENOENT) return r.fail(path, errno);
    return true;
  }
  if (depth >= MaxDepth) {
    ::close(fd);
    return r.fail(path, ENOTEMPTY);
  }
  const bool emptied = emptyFolder(fd, path, depth + 1, r);
  ::close(fd);
  if (!emptied) return false;
  if (::unlinkat(parent, name.c_str(), AT_REMOVEDIR) != 0 && errno != ENOENT)
    return r.fail(path, errno);
  return true;
}

} // namespace

std::string WorkFolderPath(std::string_view applicationFolder) {
  return std::string(applicationFolder) + "/temp";
}

void CreateWorkFolder(DataSession &session) {
  const std::string folder = WorkFolderPath(session.applicationFolder);
  std::error_code ec;
  std::filesystem::create_directory(folder, ec); // errors are passed over on purpose
  session.workFolder = folder;
}

bool RemoveFolderInWorkFolder(const std::string &workFolder, std::string_view name,
                              std::string &failedPath, std::string &error) {
  Removal r;
  const int fd = ::open(workFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return true; // no work folder, nothing in it
    r.fail(workFolder, errno);
  } else {
    const bool removed = removeAt(fd, workFolder, std::string(name), 0, r);
    ::close(fd);
    if (removed) return true;
  }
  failedPath = r.failedPath;
  error = r.error;
  return false;
}

} // namespace qora::data
