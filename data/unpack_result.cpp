#include "data/unpack_result.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <vector>

#include "data/data_session.h"
#include "data/scratch_file.h"
#include "data/str2_writer.h"
#include "data/unpack_io.h"
#include "data/work_files.h"

namespace qora::data {
namespace {

// Where every part of a checked drawing file lies.
struct ResultLayout {
  DrawingHead head;
  std::size_t sections = 0;
  ModelLayout model;
  bool perCase = false;
  std::vector<std::uint64_t> caseStart; // 1..L7, and L7 + 1: the end of the last case
};

// The factor that converts the forces to the data set's force unit.
double forceFactor(const DrawingHead &head) {
  const std::int16_t unitCode = static_cast<std::int16_t>(head.control.L9);
  return (unitCode >= 9 && unitCode <= 11)
             ? decodeControlRecord2(head.bytes + ControlRecordSize).ForceConversionFactor
             : 1.0;
}

// Whether every value of a beam result record with `n` points is a finite
// number as the unpacker stores it; the positions are not converted.
bool finiteBeamResult(const unsigned char *rec, std::int32_t n, double f) {
  if (f == 1.0) {
    FiniteSingles values;
    values.add(rec + beamResultDataOffset(0), 15);
    for (std::int32_t j = 1; j <= n; ++j)
      values.add(rec + beamResultDataOffset(64 * std::size_t(j)), 16);
    return values.all();
  }
  if (!finiteReals(rec + beamResultDataOffset(0), 15, f)) return false;
  for (std::int32_t j = 1; j <= n; ++j) {
    const unsigned char *pt = rec + beamResultDataOffset(64 * std::size_t(j));
    if (!finiteReals(pt, 1) || !finiteReals(pt + 4, 15, f)) return false;
  }
  return true;
}

// Whether the displacement record at `r` holds finite values (reactions
// still finite after the conversion).
inline bool finiteDisp(const unsigned char *r, double f) {
  return f == 1.0 ? finiteReals(r + 1, 12) : finiteReals(r + 1, 6) && finiteReals(r + 25, 6, f);
}

// The point count of the beam result record at `at`, read and checked;
// false with `result` set.
bool beamPoints(DrawingReader &r, std::uint64_t at, std::int32_t &n) {
  const unsigned char *rec = r.bytes(at, beamResultRecordSize(0));
  if (!rec) return false;
  n = getI32(rec + beamResultDataOffset(60));
  return (n >= 0 && n <= MaxMemberPoints) || r.fail(UnpackCode::Damaged, ReasonBadPointCount);
}

// Checks the whole file after its control records, reading it as the check
// goes. Nothing is written here.
bool checkLayout(DrawingReader &r, DataKind kind, ResultLayout &out) {
  const ControlRecord &c = out.head.control;
  auto bad = [&](std::string_view reason) { return r.fail(UnpackCode::Damaged, reason); };
  if (!checkCounts(r, c, true)) return false;
  out.sections = AfterControlOffset;
  if (!countInRange(c.L6, INT32_MAX) ||
      !layOutModel(c, AfterControlOffset + std::uint64_t(c.L6) * SectionRecordSize, LongModelForm,
                   out.model))
    return bad(ReasonBadCount);
  out.perCase = c.L1 == 1 && kind == DataKind::Result3D;
  // The case counts of a static analysis, as the model loader takes them
  // (16-bit kind): refused here already, so that such a file never replaces
  // the data set in use.
  if (static_cast<std::int16_t>(c.L1) == 1 &&
      (!countInRange(c.L7, MaxCaseCount) || !countInRange(c.L8, c.L7)))
    return bad(ReasonBadCount);
  // The least length the counts call for (every beam result without
  // points): a file shorter than that is refused before anything is sized
  // from the counts or read.
  std::uint64_t least = out.model.end;
  if (out.perCase)
    least +=
        std::uint64_t(c.L7) *
        (std::uint64_t(c.L2) * DispRecordSize + std::uint64_t(c.L3) * beamResultRecordSize(0) +
         std::uint64_t(c.L4) * TrussResultRecordSize + std::uint64_t(c.L5) * WallResultRecordSize);
  if (r.length() < least) return bad(ReasonTruncated);
  auto present = [](const unsigned char *, std::size_t) { return true; };
  const ModelLayout &m = out.model;
  if (!r.forRecords(out.sections, std::uint64_t(c.L6), SectionRecordSize, present) ||
      !checkNodes(r, m.nodes, c.L2, false) || !r.forRecords(m.beams, m.end - m.beams, 1, present))
    return false;
  if (!out.perCase) return true;

  // Every result value must be a finite number after the conversion: the
  // case maxima and every diagram scale are taken from them.
  const double f = forceFactor(out.head);
  auto finite = [&](auto test) {
    return [&, test](const unsigned char *p, std::size_t n) {
      return test(p, n) || bad(ReasonBadValue);
    };
  };
  out.caseStart.assign(std::size_t(c.L7) + 2, 0);
  std::uint64_t at = m.end;
  for (int k = 1; k <= c.L7; ++k) {
    out.caseStart[k] = at;
    if (!r.forRecords(at, std::uint64_t(c.L2), DispRecordSize,
                      finite([f](const unsigned char *p, std::size_t n) {
                        bool ok = true;
                        for (std::size_t i = 0; i < n; ++i)
                          ok &= finiteDisp(p + i * DispRecordSize, f);
                        return ok;
                      })))
      return false;
    at += std::uint64_t(c.L2) * DispRecordSize;
    for (int b = 0; b < c.L3; ++b) {
      std::int32_t n = 0;
      if (!beamPoints(r, at, n)) return false;
      const unsigned char *rec = r.bytes(at, beamResultRecordSize(n));
      if (!rec) return false;
      if (!finiteBeamResult(rec, n, f)) return bad(ReasonBadValue);
      at += beamResultRecordSize(n);
    }
    if (!r.forRecords(at, std::uint64_t(c.L4), TrussResultRecordSize,
                      finite([f](const unsigned char *p, std::size_t n) {
                        bool ok = true;
                        for (std::size_t i = 0; i < n; ++i)
                          ok &= finiteReals(p + i * TrussResultRecordSize + 1, 15, f);
                        return ok;
                      })))
      return false;
    at += std::uint64_t(c.L4) * TrussResultRecordSize;
    if (!r.forRecords(at, std::uint64_t(c.L5), WallResultRecordSize,
                      finite([f](const unsigned char *p, std::size_t n) {
                        bool ok = true;
                        for (std::size_t i = 0; i < n; ++i)
                          ok &= finiteReals(p + i * WallResultRecordSize + 1, 12, f);
                        return ok;
                      })))
      return false;
    at += std::uint64_t(c.L5) * WallResultRecordSize;
  }
  out.caseStart[std::size_t(c.L7) + 1] = at;
  return true;
}

// With `Scale` false the factor is 1 and the values pass unchanged (a
// finite single times 1 is itself), without the round trip through double.
template <bool Scale> inline float conv(float v, double f) {
  if constexpr (Scale)
    return static_cast<float>(double(v) * f);
  else
    return v;
}
inline void raise(float &max, float v) {
  v = std::fabs(v);
  if (v > max) max = v;
}

// Running maxima of the magnitudes of sixteen values per position, four
// lanes at a time (the values are finite: the check has passed).
class PositionMaxima {
public:
  // The sixteen values at `le`, stored little-endian.
  void take(const unsigned char *le) {
    if constexpr (LittleEndianHost) {
      for (int q = 0; q < 4; ++q)
        takeLanes(q, loadLanes<U32x4>(le + 16 * q));
    } else {
      for (int q = 0; q < 4; ++q) {
        U32x4 v;
        for (int l = 0; l < 4; ++l)
          v[l] = std::uint32_t(getI32(le + 16 * q + 4 * l));
        takeLanes(q, v);
      }
    }
  }
  float at(int i) const { return lanes_[i / 4][i % 4]; }

private:
  using F32x4 = float __attribute__((vector_size(16)));
  void takeLanes(int q, U32x4 bits) {
    const auto magnitude = F32x4(bits & 0x7fffffffu); // the same bits, sign cleared
    lanes_[q] = magnitude > lanes_[q] ? magnitude : lanes_[q];
  }
  F32x4 lanes_[4] = {};
};

// The values of a beam record's block of sixteen that the work files keep,
// copied unchanged; sizes the compiler sees, so that each copy is a few
// moves and not a call.
// s1 s2 s3 s5 .. s9 s11 s12 s14 s15 into the STRS record.
inline void copyStrsRecord(unsigned char *to, const unsigned char *s) {
  std::memcpy(to, s, 12);
  std::memcpy(to + 12, s + 16, 20);
  std::memcpy(to + 32, s + 40, 8);
  std::memcpy(to + 40, s + 52, 8);
}
// p1 .. p4 p6 .. p10 p12 p13 p15 p16 into a STR2 row.
inline void copyStr2Row(unsigned char *to, const unsigned char *p) {
  std::memcpy(to, p, 16);
  std::memcpy(to + 16, p + 20, 20);
  std::memcpy(to + 36, p + 44, 8);
  std::memcpy(to + 44, p + 56, 8);
}

// The sixteen values of a block as the work files take them, little-endian:
// the drawing file's own bytes, or with `Scale` a copy in `scratch` with
// the forces converted. `keep` values at the start pass unconverted (a
// point's position); `raw` values at the end are copied as they are (the
// point count after the member-end values).
template <bool Scale>
inline const unsigned char *convertedBlock(const unsigned char *at, double f, int keep, int raw,
                                           unsigned char (&scratch)[64]) {
  if constexpr (!Scale) {
    return at;
  } else {
    for (int v = 0; v < 16; ++v)
      if (v < keep || v >= 16 - raw)
        std::memcpy(scratch + 4 * v, at + 4 * v, 4);
      else
        putF32(scratch + 4 * v, conv<true>(getF32(at + 4 * v), f));
    return scratch;
  }
}

// Per-case output buffers, reused from case to case. The STR2 file is
// written while the case is converted (Str2Writer), the DISP file a batch
// at a time.
struct CaseBuffers {
  Bytes disp, strs;
};

struct CaseMaxima {
  float disp = 0, axial = 0, shear = 0, moment = 0;
};

// One case of the second pass: the drawing file read again from `at`, every
// value checked again as it is converted (the file may have changed since
// the first pass), into the DISP file, the STRS buffer and the STR2 file.
// `at` ends after the case. False with `result` set: Damaged for a value or
// a count that the first pass did not see, WriteFailed for the DISP file.
template <bool Scale>
bool convertCase(DrawingReader &r, std::uint64_t &at, const ControlRecord &c, double f,
                 CaseBuffers &buf, ScratchFile &disp, const std::string &dispPath, Str2Writer &str2,
                 CaseMaxima &mx, std::vector<std::int16_t> &counts) {
  auto changed = [&](std::string_view reason) { return r.fail(UnpackCode::Damaged, reason); };
  // Displacements and reactions: framed as read, reactions converted.
  std::string error;
  bool written = true;
  if (!r.forRecords(at, std::uint64_t(c.L2), DispRecordSize,
                    [&](const unsigned char *p, std::size_t n) {
                      bool ok = true;
                      for (std::size_t i = 0; i < n; ++i) {
                        const unsigned char *r = p + i * DispRecordSize;
                        ok &= finiteDisp(r, f);
                        for (int v = 0; v < 3; ++v)
                          raise(mx.disp, getF32(r + 1 + 4 * v));
                      }
                      if (!ok) return changed(ReasonBadValue);
                      if constexpr (Scale) {
                        buf.disp.assign(p, p + n * DispRecordSize);
                        for (std::size_t i = 0; i < n; ++i) {
                          unsigned char *r = buf.disp.data() + i * DispRecordSize;
                          for (int v = 0; v < 6; ++v)
                            putF32(r + 25 + 4 * v, conv<true>(getF32(r + 25 + 4 * v), f));
                        }
                        p = buf.disp.data();
                      }
                      written = disp.append(p, n * DispRecordSize, error);
                      return written;
                    })) {
    if (!written) writeFailure(dispPath, error, r.result());
    return false;
  }
  at += std::uint64_t(c.L2) * DispRecordSize;

  // Every beam record is written whole below; the truss and wall records
  // are cleared first. The buffer keeps its size from case to case.
  const std::int32_t total = c.L3 + c.L4 + c.L5;
  buf.strs.resize(std::size_t(total) * StrsRecordSize);
  counts.assign(std::size_t(total) + 1, 0);

  PositionMaxima ends, points;
  unsigned char scratch[64];
  std::int32_t e = 0;
  for (std::int32_t b = 0; b < c.L3; ++b) {
    std::int32_t n = 0;
    if (!beamPoints(r, at, n)) return false;
    const unsigned char *rec = r.bytes(at, beamResultRecordSize(n));
    if (!rec) return false;
    if (!finiteBeamResult(rec, n, f)) return changed(ReasonBadValue);
    const unsigned char *s = convertedBlock<Scale>(rec + 1, f, 0, 1, scratch);
    ends.take(s);
    ++e;
    copyStrsRecord(buf.strs.data() + std::size_t(e - 1) * StrsRecordSize, s);
    counts[e] = static_cast<std::int16_t>(n);
    unsigned char *row = n > 0 ? str2.record(e, n) : nullptr;
    for (std::int32_t j = 1; j <= n; ++j) {
      const unsigned char *p =
          convertedBlock<Scale>(rec + beamResultDataOffset(64 * std::size_t(j)), f, 1, 0, scratch);
      points.take(p);
      copyStr2Row(row, p);
      row += 4 * Str2Columns;
    }
    at += beamResultRecordSize(n);
  }
  // s1..s15 counted from 0; a point's values are those of the member ends
  // after its position, p(i + 2) standing where s(i + 1) does.
  for (int i : {0, 6}) {
    raise(mx.axial, ends.at(i));
    raise(mx.axial, points.at(i + 1));
  }
  for (int i : {1, 2, 7, 8}) {
    raise(mx.shear, ends.at(i));
    raise(mx.shear, points.at(i + 1));
  }
  for (int i : {4, 5, 10, 11, 13, 14}) {
    raise(mx.moment, ends.at(i));
    raise(mx.moment, points.at(i + 1));
  }
  if (!r.forRecords(at, std::uint64_t(c.L4), TrussResultRecordSize,
                    [&](const unsigned char *p, std::size_t n) {
                      for (std::size_t i = 0; i < n; ++i) {
                        const unsigned char *rec = p + i * TrussResultRecordSize;
                        if (!finiteReals(rec + 1, 15, f)) return changed(ReasonBadValue);
                        float t1 = conv<Scale>(getF32(rec + 1), f),
                              t7 = conv<Scale>(getF32(rec + 1 + 24), f);
                        raise(mx.axial, t1);
                        ++e;
                        unsigned char *out = buf.strs.data() + std::size_t(e - 1) * StrsRecordSize;
                        std::memset(out, 0, StrsRecordSize);
                        putF32(out, t1);
                        putF32(out + 20, t7);
                      }
                      return true;
                    }))
    return false;
  at += std::uint64_t(c.L4) * TrussResultRecordSize;
  if (!r.forRecords(at, std::uint64_t(c.L5), WallResultRecordSize,
                    [&](const unsigned char *p, std::size_t n) {
                      for (std::size_t i = 0; i < n; ++i) {
                        const unsigned char *rec = p + i * WallResultRecordSize;
                        if (!finiteReals(rec + 1, 12, f)) return changed(ReasonBadValue);
                        float w1 = conv<Scale>(getF32(rec + 1), f),
                              w2 = conv<Scale>(getF32(rec + 5), f);
                        float w3 = conv<Scale>(getF32(rec + 9), f),
                              w4 = conv<Scale>(getF32(rec + 13), f);
                        raise(mx.shear, w1);
                        raise(mx.axial, w2);
                        raise(mx.moment, w3);
                        raise(mx.moment, w4);
                        ++e;
                        unsigned char *out = buf.strs.data() + std::size_t(e - 1) * StrsRecordSize;
                        std::memset(out, 0, StrsRecordSize);
                        putF32(out + 0, -w2);
                        putF32(out + 4, -w1);
                        putF32(out + 16, w3);
                        putF32(out + 20, w2);
                        putF32(out + 24, w1);
                        putF32(out + 36, w4);
                        putF32(out + 44, 0.0f);
                      }
                      return true;
                    }))
    return false;
  at += std::uint64_t(c.L5) * WallResultRecordSize;
  return true;
}

// The section records, read again.
bool readSections(DrawingReader &r, std::uint64_t at, std::int32_t n,
                  std::vector<SectionRecord> &t) {
  t.assign(std::size_t(n) + 1, SectionRecord{});
  std::size_t i = 1;
  return r.forRecords(at, std::uint64_t(n), SectionRecordSize,
                      [&](const unsigned char *p, std::size_t count) {
                        for (std::size_t j = 0; j < count; ++j, ++i)
                          t[i] = sectionFromRecord(p + j * SectionRecordSize);
                        return true;
                      });
}

} // namespace

UnpackResult CheckResultDrawingFile(const std::string &path, DataKind kind) {
  try {
    DrawingReader r(path);
    ResultLayout layout;
    if (r.open(layout.head) && checkLayout(r, kind, layout)) r.unchangedSinceOpened(layout.head);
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
  ResultLayout layout;
  if (!r.open(layout.head) || !checkLayout(r, s.dataKind, layout)) return r.result();
  // The first pass has read the whole file; the second reads it again
  // (unless it is all still in memory) and converts it.
  if (!r.unchangedSinceOpened(layout.head)) return r.result();

  const ControlRecord &c = layout.head.control;
  const std::int16_t unitCode = static_cast<std::int16_t>(c.L9);
  const double f = forceFactor(layout.head);

  auto failed = [&]() {
    invalidateWorkFiles(s);
    return r.result();
  };
  // Read before anything is written: a file cut short since leaves the
  // work folder as it was.
  std::vector<SectionRecord> sections;
  if (!readSections(r, layout.sections, c.L6, sections)) return r.result();
  writing = true;
  // The case files about to be written are work files on the disk, written
  // whole or not: they go with the rest.
  if (layout.perCase)
    s.workFilesOnDisk.caseFiles = std::max<std::int32_t>(s.workFilesOnDisk.caseFiles, c.L7);
  if (!writeModelWorkFiles(s, r, layout.head, layout.model, false)) return failed();

  ResultStore fresh;
  if (layout.perCase) {
    fresh.resetCases(c.L7);
    CaseBuffers buf;
    Str2Writer str2;
    for (int k = 1; k <= c.L7; ++k) {
      const std::string str2Path = workFilePath(s, str2FileName(k));
      const std::string dispPath = workFilePath(s, dispFileName(k));
      std::string error;
      if (!str2.create(str2Path, error)) {
        writeFailure(str2Path, error, r.result());
        return failed();
      }
      ScratchFile disp;
      if (!disp.create(dispPath, error)) {
        writeFailure(dispPath, error, r.result());
        return failed();
      }
      CaseMaxima mx;
      std::uint64_t at = layout.caseStart[k];
      const bool converted = f != 1.0 ? convertCase<true>(r, at, c, f, buf, disp, dispPath, str2,
                                                          mx, fresh.MemberPointCounts[k])
                                      : convertCase<false>(r, at, c, f, buf, disp, dispPath, str2,
                                                           mx, fresh.MemberPointCounts[k]);
      if (!converted) return failed();
      // Point counts changed since the first pass move the next case.
      if (at != layout.caseStart[k + 1]) {
        r.fail(UnpackCode::Damaged, ReasonChanged);
        return failed();
      }
      if (!str2.finish(error)) {
        writeFailure(str2Path, error, r.result());
        return failed();
      }
      if (!disp.finish(error)) {
        writeFailure(dispPath, error, r.result());
        return failed();
      }
      fresh.CaseMaxDisplacement[k] = mx.disp;
      fresh.CaseMaxAxial[k] = mx.axial;
      fresh.CaseMaxShear[k] = mx.shear;
      fresh.CaseMaxMoment[k] = mx.moment;
      if (!writeWorkFile(s, strsFileName(k), buf.strs.data(), buf.strs.size(), r.result()))
        return failed();
    }
  }
  // The file may have been written while it was read: what was converted
  // is then no data set.
  if (!r.unchangedSinceOpened(layout.head)) return failed();

  // Everything is written: the session takes the new data set's tables. A
  // file without per-case results leaves no case maxima or point counts:
  // those of a data set opened earlier would name case files that are gone.
  s.model.SectionTable = std::move(sections);
  s.model.DataUnitCode = unitCode;
  takeCaseResults(s, fresh);
  return r.result();
}

} // namespace

UnpackResult UnpackResultDrawingFile(DataSession &s, const std::string &path) {
  return unpackWithinMemory(s, path, [&](bool &writing) { return unpack(s, path, writing); });
}

} // namespace qora::data
