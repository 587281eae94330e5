#include "data/unpack_io.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <utility>

#include "data/data_session.h"
#include "data/model_loader.h"
#include "data/scratch_file.h"
#include "data/work_files.h"

namespace qora::data {

UnpackResult unpackFailure(UnpackCode code, const std::string &path, std::string_view reason) {
  UnpackResult r;
  r.code = code;
  r.detail = path;
  r.detail += "\r\n";
  r.detail += reason;
  // Shown under the open's fixed text: the file and what is wrong with it.
  // An earlier version is told by the fixed text itself.
  if (code != UnpackCode::EarlierVersion) r.cause = r.detail;
  return r;
}

bool DrawingReader::open(DrawingHead &head) {
  std::string error;
  if (!file_.open(path_, error)) return fail(UnpackCode::NoFile, error);
  if (file_.length() == 0) return fail(UnpackCode::NoFile, ReasonTruncated);
  const unsigned char *rec = bytes(ControlOffset, ControlRecordSize);
  if (!rec) return false;
  if (!hasCurrentVersion(rec)) return fail(UnpackCode::EarlierVersion, EarlierVersionText);
  const unsigned char *both = bytes(ControlOffset, ControlFileSize);
  if (!both) return false;
  std::memcpy(head.bytes, both, ControlFileSize);
  head.control = decodeControlRecord(head.bytes);
  return true;
}

bool DrawingReader::cutShort() {
  return file_.readError().empty() ? fail(UnpackCode::Damaged, ReasonTruncated)
                                   : fail(UnpackCode::NoFile, file_.readError());
}

bool DrawingReader::unchangedSinceOpened(const DrawingHead &head) {
  unsigned char again[ControlFileSize];
  if (file_.changedSinceOpened()) return fail(UnpackCode::Damaged, ReasonChanged);
  if (!file_.readAgain(ControlOffset, again, ControlFileSize))
    // Cut short since the pass read it: that is a change too.
    return file_.readError().empty() ? fail(UnpackCode::Damaged, ReasonChanged)
                                     : fail(UnpackCode::NoFile, file_.readError());
  if (std::memcmp(again, head.bytes, ControlFileSize) != 0)
    return fail(UnpackCode::Damaged, ReasonChanged);
  return true;
}

UnpackResult outOfMemory(const std::string &path) {
  return unpackFailure(UnpackCode::NoFile, path, std::strerror(ENOMEM));
}

bool checkCounts(DrawingReader &r, const ControlRecord &c, bool sectionsRead) {
  const std::string bad = CheckControlCounts(c, sectionsRead);
  return bad.empty() || r.fail(UnpackCode::Damaged, bad);
}

namespace {
// The check of the node records, as the first pass makes it and the second
// makes it again while copying, a batch at a time: false with the result
// set to Damaged. Their numbers run upwards from 1 to at most 99999, as the
// loader wants them; records that do not are no node records (a node count
// above the records the file holds reads member records as nodes), so no
// number of theirs is told. Then the loader's check of the coordinates,
// which names the node to mend.
auto nodeCheck(DrawingReader &r, bool shortForm) {
  return
      [&r, shortForm, previous = std::int32_t(0)](const unsigned char *p, std::size_t n) mutable {
        const std::size_t size = shortForm ? NodeRecordShortSize : NodeRecordSize;
        for (std::size_t i = 0; i < n; ++i) {
          const std::int32_t number = getI32(p + i * size + 1);
          if (number <= previous || number > MaxNodeNumber)
            return r.fail(UnpackCode::Damaged, ReasonNodeRecords);
          previous = number;
        }
        const std::string bad = CheckNodeCoordinates(p, std::int32_t(n), shortForm);
        if (bad.empty()) return true;
        r.fail(UnpackCode::Damaged, bad);
        r.result().cause = bad; // the loader's message, as the input kind shows it
        return false;
      };
}
} // namespace

bool checkNodes(DrawingReader &r, std::uint64_t at, std::int32_t count, bool shortForm) {
  const std::size_t size = shortForm ? NodeRecordShortSize : NodeRecordSize;
  return r.forRecords(at, std::uint64_t(count), size, nodeCheck(r, shortForm));
}

bool writeWorkFile(DataSession &s, std::string_view name, const ByteSpan *spans, std::size_t count,
                   UnpackResult &result) {
  std::string path = workFilePath(s, name);
  std::string error;
  return writeScratchFile(path, spans, count, error) || writeFailure(path, error, result);
}

bool writeFailure(const std::string &path, const std::string &error, UnpackResult &result) {
  result.code = UnpackCode::WriteFailed;
  result.detail = fileErrorMessage(path, error, TextCannotWrite);
  return false;
}

bool layOutModel(const ControlRecord &c, std::uint64_t at, const ModelForm &form,
                 ModelLayout &out) {
  if (!countInRange(c.L2, INT32_MAX) || !countInRange(c.L3, MaxElements) ||
      !countInRange(c.L4, MaxElements) || !countInRange(c.L5, MaxElements) ||
      std::int64_t(c.L3) + c.L4 + c.L5 > MaxElements)
    return false;
  // 64-bit offsets: the largest counts cannot overflow them.
  out.nodes = at;
  at += std::uint64_t(c.L2) * form.node;
  out.beams = at;
  at += std::uint64_t(c.L3) * form.beam;
  out.trusses = at;
  at += std::uint64_t(c.L4) * form.truss;
  out.walls = at;
  at += std::uint64_t(c.L5) * form.wall;
  out.end = at;
  return true;
}

bool writeModelWorkFiles(DataSession &s, DrawingReader &r, const DrawingHead &head,
                         const ModelLayout &m, bool shortForm) {
  const std::size_t nodeSize = shortForm ? NodeRecordShortSize : NodeRecordSize;
  const ModelForm &form = shortForm ? ShortModelForm : LongModelForm;
  auto asRead = [](const unsigned char *, std::size_t) { return true; };
  return writeWorkFile(s, ControlWorkFile, head.bytes, ControlFileSize, r.result()) &&
         copyRecords(workFilePath(s, NodeWorkFile), r, m.nodes, (m.beams - m.nodes) / nodeSize,
                     nodeSize, nodeCheck(r, shortForm)) &&
         copyRecords(workFilePath(s, BeamWorkFile), r, m.beams, (m.trusses - m.beams) / form.beam,
                     form.beam, asRead) &&
         copyRecords(workFilePath(s, TrussWorkFile), r, m.trusses,
                     (m.walls - m.trusses) / form.truss, form.truss, asRead) &&
         copyRecords(workFilePath(s, WallWorkFile), r, m.walls, (m.end - m.walls) / form.wall,
                     form.wall, asRead);
}

void takeCaseResults(DataSession &s, ResultStore &fresh) {
  ResultStore &r = s.results;
  r.CaseMaxDisplacement = std::move(fresh.CaseMaxDisplacement);
  r.CaseMaxAxial = std::move(fresh.CaseMaxAxial);
  r.CaseMaxShear = std::move(fresh.CaseMaxShear);
  r.CaseMaxMoment = std::move(fresh.CaseMaxMoment);
  r.MemberPointCounts = std::move(fresh.MemberPointCounts);
}

void invalidateWorkFiles(DataSession &s) {
  ::unlink(workFilePath(s, ControlWorkFile).c_str());
  // The per-case files may now be partly those of the new file: the case
  // maxima and point counts of the data set in use no longer describe them,
  // so its cases answer "no data" instead of reading them.
  s.results.resetCases(0);
}

} // namespace qora::data
