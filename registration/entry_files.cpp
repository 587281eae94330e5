#include "registration/entry_files.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <vector>

#include "data/file_names.h"
#include "data/file_ops.h"
#include "engine/session.h"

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

// Puts `bytes` at `path` through `temp`.
bool writeThrough(const std::string &path, const std::string &temp, const Bytes &bytes,
                  std::string &error) {
  if (!data::writeFileBytes(temp, bytes.data(), bytes.size(), error)) {
    std::error_code ignored;
    fs::remove(temp, ignored);
    return false;
  }
  std::error_code ec;
  fs::rename(temp, path, ec);
  if (ec) {
    error = ec.message();
    fs::remove(temp, ec);
    return false;
  }
  return true;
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
    if (!data::writeFileBytes(f.temp, f.contents->data(), f.contents->size(), error)) {
      removeTemps(0);
      ShowFileError(s, f.path, error, data::TextCannotWrite);
      return false;
    }
  }

  // Then each file in turn takes its new contents (a rename in the same
  // folder) or goes. Should one of these fail, the files already replaced
  // get their old contents back (or are removed again when they did not
  // exist).
  auto restore = [&](std::size_t upto) {
    for (std::size_t j = 0; j < upto; ++j) {
      const Original &o = originals[j];
      std::string ignored;
      std::error_code ec;
      if (o.existed)
        writeThrough(files[j].path, files[j].temp, o.bytes, ignored);
      else
        fs::remove(files[j].path, ec);
    }
  };
  for (std::size_t i = 0; i < n; ++i) {
    const FileReplacement &f = files[i];
    std::error_code ec;
    if (f.contents)
      fs::rename(f.temp, f.path, ec);
    else if (originals[i].existed)
      fs::remove(f.path, ec);
    if (ec) {
      removeTemps(i);
      restore(i);
      ShowFileError(s, f.path, ec.message(),
                    f.contents ? data::TextCannotWrite : data::TextCannotDelete);
      return false;
    }
  }
  return true;
}

} // namespace qora::registration
