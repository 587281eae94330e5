#include "registration/entry_files.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <vector>

#include "data/file_names.h"
#include "data/file_ops.h"
#include "engine/session.h"
#include "platform/durable_file.h"

namespace qora::registration {

namespace fs = std::filesystem;

namespace {

std::string trimRight(const std::string &text) {
  std::size_t e = text.find_last_not_of(' ');
  return e == std::string::npos ? std::string() : text.substr(0, e + 1);
}

double roundHalfEven(double value) {
  const double lower = std::floor(value);
  const double diff = value - lower;
  if (diff < 0.5) return lower;
  if (diff > 0.5) return lower + 1.0;
  return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

template <class T> T roundInto(double value) {
  if (std::isnan(value)) return 0;
  const double r = roundHalfEven(value);
  if (r <= double(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
  if (r >= double(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
  return static_cast<T>(r);
}

// Puts `bytes` at `path` through `temp`; `inPlace` as platform::moveIntoPlace.
bool writeThrough(const std::string &path, const std::string &temp, const Bytes &bytes,
                  std::string &error, bool &inPlace) {
  inPlace = false;
  const platform::ByteSpan span{bytes.data(), bytes.size()};
  if (platform::writeAndSyncFile(temp, &span, 1, error) &&
      platform::moveIntoPlace(temp, path, error, &inPlace))
    return true;
  std::error_code ignored;
  fs::remove(temp, ignored);
  return false;
}

// Deletes `path` and flushes its folder so that the deletion is kept;
// `removed` tells after a failure whether the file is gone all the same.
bool removeFile(const std::string &path, std::string &error, bool &removed) {
  removed = false;
  std::error_code ec;
  fs::remove(path, ec);
  if (ec) {
    error = ec.message();
    return false;
  }
  removed = true;
  return platform::syncFolderOf(path, error);
}

} // namespace

EntryPaths RegistrationPaths(const engine::Session &s) {
  const auto &set = s.data.settings;
  const bool threeD = data::code(s.data.dataKind) <= 9;
  const std::string folder = trimRight(threeD ? set.DataFolder3D : set.DataFolderM);
  const std::string name = trimRight(threeD ? set.DataName3D : set.DataNameM);
  EntryPaths p;
  p.ent = data::DataFilePath(folder, name, "ENT");
  p.en2 = data::DataFilePath(folder, name, "EN2");
  const fs::path dir = fs::path(p.ent).parent_path();
  p.temp1 = (dir / "DUMMY1").string();
  p.temp2 = (dir / "DUMMY2").string();
  return p;
}

std::int32_t RoundHalfEven32(double value) {
  return roundInto<std::int32_t>(value);
}

std::int16_t RoundHalfEven16(double value) {
  return roundInto<std::int16_t>(value);
}

std::optional<std::int64_t> FileSize(const std::string &path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  const auto size = fs::file_size(path, ec);
  if (ec) return std::nullopt;
  return static_cast<std::int64_t>(size);
}

int DerivedRecordLength(std::int64_t fileLength, int entryCount) {
  if (entryCount <= 0) return 0;
  return RoundHalfEven32(double(fileLength) / double(entryCount));
}

void ShowFileError(engine::Session &s, const std::string &path, const std::string &error,
                   std::string_view fixedText) {
  if (s.data.messages) s.data.messages->show(data::fileErrorMessage(path, error, fixedText));
}

void ShowFileProblem(engine::Session &s, const std::string &path, std::string_view text) {
  if (s.data.messages) s.data.messages->show(path + "\r\n" + std::string(text));
}

bool ReadWholeFile(engine::Session &s, const std::string &path, Bytes &out) {
  std::string error;
  if (data::readFileBytes(path, out, error)) return true;
  ShowFileError(s, path, error, data::TextCannotOpen);
  return false;
}

bool ReplaceFiles(engine::Session &s, const FileReplacement *files, int count) {
  struct Original {
    bool existed = false;
    Bytes bytes;
  };
  const std::size_t n = std::size_t(count > 0 ? count : 0);
  std::vector<Original> originals(n);
  for (std::size_t i = 0; i < n; ++i) {
    if (FileSize(files[i].path)) {
      originals[i].existed = true;
      if (!ReadWholeFile(s, files[i].path, originals[i].bytes)) return false;
    }
  }
  auto removeTemps = [&](std::size_t from) {
    for (std::size_t j = from; j < n; ++j)
      if (files[j].contents) {
        std::error_code ignored;
        fs::remove(files[j].temp, ignored);
      }
  };

  // Every new content is on disk beside its file before the first file is
  // touched: a write that fails (a full disk, say) changes none of them, so
  // the index and the registrations never disagree.
  for (std::size_t i = 0; i < n; ++i) {
    const FileReplacement &f = files[i];
    if (!f.contents) continue;
    // A file of that name left by an interrupted run is not written through
    // (it might be a link to another file): the temporary file starts anew.
    std::error_code ignored;
    if (fs::is_symlink(f.temp, ignored) || fs::is_regular_file(f.temp, ignored))
      fs::remove(f.temp, ignored);
    std::string error;
    const platform::ByteSpan span{f.contents->data(), f.contents->size()};
    if (!platform::writeAndSyncFile(f.temp, &span, 1, error)) {
      removeTemps(0);
      ShowFileError(s, f.path, error, data::TextCannotWrite);
      return false;
    }
  }

  // Then each file in turn takes its new contents (a rename in the same
  // folder) or goes. Should one of these fail, the files already replaced
  // get their old contents back (or are removed again when they did not
  // exist); a file that cannot be put back is named, and the pair is set
  // right when the registrations are next listed.
  auto restore = [&](std::size_t upto) {
    for (std::size_t j = 0; j < upto; ++j) {
      const Original &o = originals[j];
      std::string error;
      bool inPlace = false;
      const bool restored =
          o.existed ? writeThrough(files[j].path, files[j].temp, o.bytes, error, inPlace)
                    : removeFile(files[j].path, error, inPlace);
      // Put back but not confirmed on the disk: said as put back, lest
      // the user take the new contents for saved.
      if (!restored)
        ShowFileError(s, files[j].path, error,
                      !inPlace    ? TextCannotRestore
                      : o.existed ? TextRestoredUnconfirmed
                                  : TextRestoredByDeletionUnconfirmed);
    }
  };
  for (std::size_t i = 0; i < n; ++i) {
    const FileReplacement &f = files[i];
    std::string error;
    bool done = true;
    if (f.contents) {
      if (platform::fileSystemCalls().rename(f.temp.c_str(), f.path.c_str()) != 0) {
        error = std::strerror(errno);
        done = false;
      }
    } else if (originals[i].existed) {
      std::error_code ec;
      fs::remove(f.path, ec);
      if (ec) {
        error = ec.message();
        done = false;
      }
    }
    if (!done) {
      removeTemps(i);
      ShowFileError(s, f.path, error, f.contents ? data::TextCannotWrite : data::TextCannotDelete);
      restore(i);
      return false;
    }
  }
  // The renames and deletions are kept only once the folder is on the disk.
  // The files agree by now, so a failure here is told but undoes nothing:
  // the files are written, only their safety on the disk is not confirmed.
  // Every file changed is named, one a line, as the user may look for each.
  std::string error;
  if (n > 0 && !platform::syncFolderOf(files[0].path, error)) {
    const bool anyWritten = std::any_of(
        files, files + n, [](const FileReplacement &f) { return f.contents != nullptr; });
    std::string changed;
    for (std::size_t i = 0; i < n; ++i) {
      if (!files[i].contents && !originals[i].existed) continue; // nothing was done to it
      if (!changed.empty()) changed += "\r\n";
      changed += files[i].path;
    }
    ShowFileError(s, changed, error,
                  anyWritten ? data::TextWrittenUnconfirmed : data::TextDeletedUnconfirmed);
  }
  return true;
}

} // namespace qora::registration
