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

bool checkLayout(DrawingReader &r, EigenLayout &out) {
  const ControlRecord &c = out.head.control;
  auto bad = [&](std::string_view reason) { return r.fail(UnpackCode::Damaged, reason); };
  if (!checkCounts(r, c, false)) return false;
  // A section count is not used here: a .PLE holds no section records.
  if (!layOutModel(c, AfterControlOffset, ShortModelForm, out.model) ||
      !countInRange(c.L7, MaxCaseCount))
    return bad(ReasonBadCount);
  out.modes = out.model.end;
  // The least length the counts call for: a file shorter than that is
  // refused before anything is sized from them or read.
  if (r.length() < out.modes + std::uint64_t(c.L7) * std::uint64_t(c.L2) * EigenRecordSize)
    return bad(ReasonTruncated);
  const ModelLayout &m = out.model;
  float mx = 0;
  return checkNodes(r, m.nodes, c.L2, true) &&
         r.forRecords(m.beams, m.end - m.beams, 1,
                      [](const unsigned char *, std::size_t) { return true; }) &&
         r.forRecords(out.modes, std::uint64_t(c.L7) * std::uint64_t(c.L2), EigenRecordSize,
                      [&](const unsigned char *p, std::size_t n) {
                        return finiteModes(p, n, mx) || bad(ReasonBadValue);
                      });
}

} // namespace

UnpackResult CheckEigenDrawingFile(const std::string &path) {
  try {
    DrawingReader r(path);
    EigenLayout layout;
    if (r.open(layout.head) && checkLayout(r, layout)) r.unchangedSinceOpened(layout.head);
    return r.result();
  } catch (const std::bad_alloc &) {
    return outOfMemory(path);
  }
}

namespace {

// The unpacking itself; `writing` turns true before the first work file is
// written.
UnpackResult unpack(DataSession &s, const std::string &path, bool &writing) {
  DrawingReader r(path);
  EigenLayout layout;
  if (!r.open(layout.head) || !checkLayout(r, layout) || !r.unchangedSinceOpened(layout.head))
    return r.result();

  const ControlRecord &c = layout.head.control;
  const bool modeFiles = c.L2 > 0;
  auto failed = [&]() {
    invalidateWorkFiles(s);
    return r.result();
  };
  writing = true;
  // The mode files about to be written go with the other work files,
  // written whole or not.
  if (modeFiles) s.workFilesOnDisk.modeFiles = std::max(s.workFilesOnDisk.modeFiles, c.L7);
  if (!writeModelWorkFiles(s, r, layout.head, layout.model, true)) return failed();

  ResultStore fresh;
  fresh.resetCases(c.L7);
  for (int k = 1; modeFiles && k <= c.L7; ++k) {
    // Read again and checked again as it is copied.
    float mx = 0;
    const std::uint64_t mode = layout.modes + std::uint64_t(k - 1) * c.L2 * EigenRecordSize;
    if (!copyRecords(workFilePath(s, eigenFileName(k)), r, mode, std::uint64_t(c.L2),
                     EigenRecordSize, [&](const unsigned char *p, std::size_t n) {
                       return finiteModes(p, n, mx) || r.fail(UnpackCode::Damaged, ReasonBadValue);
                     }))
      return failed();
    fresh.CaseMaxDisplacement[k] = mx;
  }
  // The file may have been written while it was read: what was copied is
  // then no data set.
  if (!r.unchangedSinceOpened(layout.head)) return failed();

  takeCaseResults(s, fresh);
  return r.result();
}

} // namespace

UnpackResult UnpackEigenDrawingFile(DataSession &s, const std::string &path) {
  return unpackWithinMemory(s, path, [&](bool &writing) { return unpack(s, path, writing); });
}

} // namespace qora::data
