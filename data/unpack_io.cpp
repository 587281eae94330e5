#include "data/unpack_io.h"

#include <unistd.h>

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
  return r;
}

bool openDrawingFile(const std::string &path, LoadedFile &file, ControlRecord &control,
                     UnpackResult &result) {
  std::string error;
  if (!file.start(path, error)) {
    result = unpackFailure(UnpackCode::NoFile, path, error);
    return false;
  }
  file.ensure(AfterControlOffset);
  if (!file.readError().empty()) {
    result = unpackFailure(UnpackCode::NoFile, path, file.readError());
    return false;
  }
  if (file.size() == 0) {
    result = unpackFailure(UnpackCode::NoFile, path, ReasonTruncated);
    return false;
  }
  if (file.size() < ControlOffset + ControlRecordSize) {
    result = unpackFailure(UnpackCode::Damaged, path, ReasonTruncated);
    return false;
  }
  const unsigned char *rec = file.data() + ControlOffset;
  if (!hasCurrentVersion(rec)) {
    result = unpackFailure(UnpackCode::EarlierVersion, path, EarlierVersionText);
    return false;
  }
  if (file.size() < AfterControlOffset) {
    result = unpackFailure(UnpackCode::Damaged, path, ReasonTruncated);
    return false;
  }
  control = decodeControlRecord(rec);
  return true;
}

bool cutShort(const std::string &path, const LoadedFile &file, UnpackResult &result) {
  result = file.readError().empty() ? unpackFailure(UnpackCode::Damaged, path, ReasonTruncated)
                                    : unpackFailure(UnpackCode::NoFile, path, file.readError());
  return false;
}

bool checkModel(const std::string &path, const ControlRecord &c, bool sectionsRead,
                const unsigned char *nodes, bool shortForm, UnpackResult &result) {
  std::string bad = CheckControlCounts(c, sectionsRead);
  const bool countsRight = bad.empty();
  if (countsRight) bad = CheckNodeCoordinates(nodes, c.L2, shortForm);
  if (bad.empty()) return true;
  result = unpackFailure(UnpackCode::Damaged, path, bad);
  if (countsRight) result.cause = bad;
  return false;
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

bool writeModelWorkFiles(DataSession &s, const unsigned char *file, const ModelLayout &m,
                         UnpackResult &result) {
  return writeWorkFile(s, ControlWorkFile, file + ControlOffset, ControlFileSize, result) &&
         writeWorkFile(s, NodeWorkFile, file + m.nodes, m.beams - m.nodes, result) &&
         writeWorkFile(s, BeamWorkFile, file + m.beams, m.trusses - m.beams, result) &&
         writeWorkFile(s, TrussWorkFile, file + m.trusses, m.walls - m.trusses, result) &&
         writeWorkFile(s, WallWorkFile, file + m.walls, m.end - m.walls, result);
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
