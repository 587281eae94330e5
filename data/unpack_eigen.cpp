#include "data/unpack_eigen.h"

#include <algorithm>
#include <cmath>

#include "data/data_session.h"
#include "data/unpack_io.h"
#include "data/work_files.h"

namespace qora::data {
namespace {

constexpr std::int32_t MaxModes = 32767; // mode counts are 16-bit

struct EigenLayout {
  ControlRecord control;
  std::size_t nodes = 0, beams = 0, trusses = 0, walls = 0, modelEnd = 0, modes = 0;
};

bool checkLayout(const std::string &path, const MappedFile &file, EigenLayout &out,
                 UnpackResult &result) {
  const ControlRecord &c = out.control;
  auto bad = [&](std::string_view reason) {
    result = unpackFailure(UnpackCode::Damaged, path, reason);
    return false;
  };
  // A section count is not used here: a .PLE holds no section records.
  if (!countInRange(c.L2, INT32_MAX) || !countInRange(c.L3, MaxElements) ||
      !countInRange(c.L4, MaxElements) || !countInRange(c.L5, MaxElements) ||
      std::int64_t(c.L3) + c.L4 + c.L5 > MaxElements || !countInRange(c.L7, MaxModes))
    return bad(ReasonBadCount);
  std::uint64_t at = AfterControlOffset;
  out.nodes = at;
  at += std::uint64_t(c.L2) * NodeRecordShortSize;
  out.beams = at;
  at += std::uint64_t(c.L3) * MemberRecordShortSize;
  out.trusses = at;
  at += std::uint64_t(c.L4) * MemberRecordShortSize;
  out.walls = at;
  at += std::uint64_t(c.L5) * WallRecordShortSize;
  out.modelEnd = at;
  out.modes = at;
  at += std::uint64_t(c.L7) * std::uint64_t(c.L2) * EigenRecordSize;
  if (at > file.size()) return bad(ReasonTruncated);
  return true;
}

} // namespace

UnpackResult CheckEigenDrawingFile(const std::string &path) {
  MappedFile file;
  EigenLayout layout;
  UnpackResult result;
  if (!openDrawingFile(path, file, layout.control, result)) return result;
  checkLayout(path, file, layout, result);
  return result;
}

UnpackResult UnpackEigenDrawingFile(DataSession &s, const std::string &path) {
  MappedFile file;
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
  if (!writeWorkFile(s, ControlWorkFile, d + ControlOffset, ControlFileSize, result) ||
      !writeWorkFile(s, NodeWorkFile, d + layout.nodes, layout.beams - layout.nodes, result) ||
      !writeWorkFile(s, BeamWorkFile, d + layout.beams, layout.trusses - layout.beams, result) ||
      !writeWorkFile(s, TrussWorkFile, d + layout.trusses, layout.walls - layout.trusses, result) ||
      !writeWorkFile(s, WallWorkFile, d + layout.walls, layout.modelEnd - layout.walls, result))
    return failed();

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

  s.results.CaseMaxDisplacement = std::move(fresh.CaseMaxDisplacement);
  s.results.CaseMaxAxial = std::move(fresh.CaseMaxAxial);
  s.results.CaseMaxShear = std::move(fresh.CaseMaxShear);
  s.results.CaseMaxMoment = std::move(fresh.CaseMaxMoment);
  s.results.MemberPointCounts = std::move(fresh.MemberPointCounts);
  return result;
}

} // namespace qora::data
