#include "data/unpack_eigen.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "data/data_session.h"
#include "data/unpack_io.h"
#include "data/work_files.h"

namespace qora::data {
namespace {

struct EigenLayout {
  DrawingHead head;
  ModelLayout model;
  std::uint64_t modes = 0;
};

// Whether the `n` mode records at `p` hold finite values; the largest
// displacement among them raises `mx`.
bool finiteModes(const unsigned char *p, std::size_t n, float &mx) {
  bool ok = true;
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned char *r = p + i * EigenRecordSize;
    ok &= finiteReals(r + 1, 3);
    for (int v = 0; v < 3; ++v) {
      const float a = std::fabs(getF32(r + 1 + 4 * v));
      if (a > mx) mx = a;
    }
  }
  return ok;
}

bool checkLayout(const std::string &path, WindowedFile &file, EigenLayout &out,
                 UnpackResult &result) {
  const ControlRecord &c = out.head.control;
  auto bad = [&](std::string_view reason) {
    result = unpackFailure(UnpackCode::Damaged, path, reason);
    return false;
  };
  if (!checkCounts(path, c, false, result)) return false;
  // A section count is not used here: a .PLE holds no section records.
  if (!layOutModel(c, AfterControlOffset, ShortModelForm, out.model) ||
      !countInRange(c.L7, MaxCaseCount))
    return bad(ReasonBadCount);
  out.modes = out.model.end;
  // The least length the counts call for: a file shorter than that is
  // refused before anything is sized from them or read.
  if (file.length() < out.modes + std::uint64_t(c.L7) * std::uint64_t(c.L2) * EigenRecordSize)
    return bad(ReasonTruncated);
  const ModelLayout &m = out.model;
  float mx = 0;
  return checkNodes(path, file, m.nodes, c.L2, true, result) &&
         forRecords(path, file, m.beams, m.end - m.beams, 1, result,
                    [](const unsigned char *, std::size_t) { return true; }) &&
         forRecords(path, file, out.modes, std::uint64_t(c.L7) * std::uint64_t(c.L2),
                    EigenRecordSize, result, [&](const unsigned char *p, std::size_t n) {
                      return finiteModes(p, n, mx) || bad(ReasonBadValue);
                    });
}

} // namespace

UnpackResult CheckEigenDrawingFile(const std::string &path) {
  try {
    WindowedFile file;
    EigenLayout layout;
    UnpackResult result;
    if (openDrawingFile(path, file, layout.head, result) && checkLayout(path, file, layout, result))
      unchangedSinceOpened(path, file, layout.head, result);
    return result;
  } catch (const std::bad_alloc &) {
    return outOfMemory(path);
  }
}

namespace {

// The unpacking itself; `writing` turns true before the first work file is
// written.
UnpackResult unpack(DataSession &s, const std::string &path, bool &writing) {
  WindowedFile file;
  EigenLayout layout;
  UnpackResult result;
  if (!openDrawingFile(path, file, layout.head, result)) return result;
  if (!checkLayout(path, file, layout, result)) return result;
  if (!unchangedSinceOpened(path, file, layout.head, result)) return result;

  const ControlRecord &c = layout.head.control;
  const bool modeFiles = c.L2 > 0;
  auto failed = [&]() {
    invalidateWorkFiles(s);
    return result;
  };
  writing = true;
  // The mode files about to be written go with the other work files,
  // written whole or not.
  if (modeFiles) s.workFilesOnDisk.modeFiles = std::max(s.workFilesOnDisk.modeFiles, c.L7);
  if (!writeModelWorkFiles(s, path, file, layout.head, layout.model, true, result)) return failed();

  ResultStore fresh;
  fresh.resetCases(c.L7);
  for (int k = 1; modeFiles && k <= c.L7; ++k) {
    // Read again and checked again as it is copied.
    float mx = 0;
    const std::uint64_t mode = layout.modes + std::uint64_t(k - 1) * c.L2 * EigenRecordSize;
    if (!copyRecords(workFilePath(s, eigenFileName(k)), path, file, mode, std::uint64_t(c.L2),
                     EigenRecordSize, result, [&](const unsigned char *p, std::size_t n) {
                       if (finiteModes(p, n, mx)) return true;
                       result = unpackFailure(UnpackCode::Damaged, path, ReasonBadValue);
                       return false;
                     }))
      return failed();
    fresh.CaseMaxDisplacement[k] = mx;
  }
  // The file may have been written while it was read: what was copied is
  // then no data set.
  if (!unchangedSinceOpened(path, file, layout.head, result)) return failed();

  takeCaseResults(s, fresh);
  return result;
}

} // namespace

UnpackResult UnpackEigenDrawingFile(DataSession &s, const std::string &path) {
  bool writing = false;
  try {
    return unpack(s, path, writing);
  } catch (const std::bad_alloc &) {
    if (writing) invalidateWorkFiles(s);
    return outOfMemory(path);
  }
}

} // namespace qora::data
