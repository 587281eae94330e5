#include "data/unpack_eigen.h"

#include <algorithm>
#include <cmath>

#include "data/data_session.h"
#include "data/unpack_io.h"
#include "data/work_files.h"

namespace qora::data {
namespace {

struct EigenLayout {
  ControlRecord control;
  ModelLayout model;
  std::size_t modes = 0;
};

bool checkLayout(const std::string &path, LoadedFile &file, EigenLayout &out,
                 UnpackResult &result) {
  const ControlRecord &c = out.control;
  auto bad = [&](std::string_view reason) {
    result = unpackFailure(UnpackCode::Damaged, path, reason);
    return false;
  };
  // A section count is not used here: a .PLE holds no section records.
  if (!layOutModel(c, AfterControlOffset, ShortModelForm, out.model) ||
      !countInRange(c.L7, MaxCaseCount))
    return bad(ReasonBadCount);
  out.modes = out.model.end;
  const std::uint64_t end = out.modes + std::uint64_t(c.L7) * std::uint64_t(c.L2) * EigenRecordSize;
  if (!hasBytes(path, file, end, result)) return false;
  const unsigned char *d = file.data();
  if (!checkModel(path, c, false, d + out.model.nodes, true, result)) return false;
  for (std::uint64_t at = out.modes; at < end; at += EigenRecordSize)
    if (!finiteReals(d + at + 1, 3)) return bad(ReasonBadValue);
  return true;
}

} // namespace

UnpackResult CheckEigenDrawingFile(const std::string &path) {
  LoadedFile file;
  EigenLayout layout;
  UnpackResult result;
  if (!openDrawingFile(path, file, layout.control, result)) return result;
  checkLayout(path, file, layout, result);
  return result;
}

UnpackResult UnpackEigenDrawingFile(DataSession &s, const std::string &path) {
  LoadedFile file;
  EigenLayout layout;
  UnpackResult result;
  if (!openDrawingFile(path, file, layout.control, result)) return result;
  if (!checkLayout(path, file, layout, result)) return result;

  const ControlRecord &c = layout.control;
  const unsigned char *d = file.data();
  const bool modeFiles = c.L2 > 0;
  auto failed = [&]() {
    invalidateWorkFiles(s);
    if (modeFiles) s.workFilesOnDisk.modeFiles = std::max(s.workFilesOnDisk.modeFiles, c.L7);
    return result;
  };
  if (!writeModelWorkFiles(s, d, layout.model, result)) return failed();

  ResultStore fresh;
  fresh.resetCases(c.L7);
  const std::size_t modeBytes = std::size_t(c.L2) * EigenRecordSize;
  for (int k = 1; modeFiles && k <= c.L7; ++k) {
    const unsigned char *mode = d + layout.modes + std::size_t(k - 1) * modeBytes;
    float mx = 0;
    for (std::int32_t i = 0; i < c.L2; ++i) {
      const unsigned char *r = mode + std::size_t(i) * EigenRecordSize;
      for (int v = 0; v < 3; ++v) {
        float a = std::fabs(getF32(r + 1 + 4 * v));
        if (a > mx) mx = a;
      }
    }
    fresh.CaseMaxDisplacement[k] = mx;
    if (!writeWorkFile(s, eigenFileName(k), mode, modeBytes, result)) return failed();
  }
  if (modeFiles) s.workFilesOnDisk.modeFiles = std::max(s.workFilesOnDisk.modeFiles, c.L7);

  takeCaseResults(s, fresh);
  return result;
}

} // namespace qora::data
