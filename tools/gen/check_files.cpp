#include "tools/gen/check_files.h"

#include <algorithm>
#include <cmath>

#include "tools/gen/record_sink.h"

namespace qora::gen {
namespace {

// Allowable stresses of mild steel, kN/m2 (long-term; short-term 1.5 times).
constexpr double BendingAllowable = 156e3;
constexpr double ShearAllowable = 90e3;
constexpr double ShortTermFactor = 1.5;

double momentAt(const std::array<double, 3> &p, double x) {
  return p[0] + p[1] * x + p[2] * x * x;
}
double shearAt(const std::array<double, 3> &p, double x) {
  return p[1] + 2 * p[2] * x;
}

// Sums of basic cases: long-term (dead + live) and the two short-term sets.
struct DesignForces {
  std::vector<MemberForces> longTerm, shortX, shortY;
};

void addInto(std::vector<MemberForces> &to, const std::vector<MemberForces> &from) {
  if (to.empty()) to.resize(from.size());
  for (std::size_t i = 0; i < from.size() && i < to.size(); ++i)
    for (int c = 0; c < 3; ++c) {
      to[i].m1[std::size_t(c)] += from[i].m1[std::size_t(c)];
      to[i].m2[std::size_t(c)] += from[i].m2[std::size_t(c)];
    }
}

DesignForces designForces(const Frame &f) {
  DesignForces d;
  d.longTerm.resize(f.beams.size());
  int lateralX = 0, lateralY = 0;
  for (int k = 1; k <= f.basicCases(); ++k) {
    const CaseKind kind = f.cases[std::size_t(k - 1)].kind;
    if (kind == CaseKind::Dead || kind == CaseKind::Live)
      addInto(d.longTerm, caseResults(f, k).beams);
    if ((kind == CaseKind::SeismicX || kind == CaseKind::WindX) && !lateralX) lateralX = k;
    if ((kind == CaseKind::SeismicY || kind == CaseKind::WindY) && !lateralY) lateralY = k;
  }
  d.shortX = d.longTerm;
  d.shortY = d.longTerm;
  if (lateralX) addInto(d.shortX, caseResults(f, lateralX).beams);
  if (lateralY) addInto(d.shortY, caseResults(f, lateralY).beams);
  return d;
}

// Capacities of a section: bending (kN m) and shear (kN), long-term.
struct Capacity {
  double moment = 1, shear = 1;
};
Capacity capacityOf(const Frame &f, const Beam &b) {
  Capacity c;
  if (b.section < 1 || b.section > int(f.sections.size())) return c;
  const auto &p = f.sections[std::size_t(b.section - 1)].props;
  const double area = p[0], inertia = p[1];
  if (area <= 0 || inertia <= 0) return c;
  const double depth = std::sqrt(12 * inertia / area);
  c.moment = BendingAllowable * inertia / (depth / 2);
  c.shear = ShearAllowable * area / 3;
  return c;
}

// Fills section s with the six values from the long-term and short-term
// forces, bending and shear in the plane of `major`.
void fillSection(PlmRecord &r, int section, const MemberForces &lt, const MemberForces &st,
                 bool major, double x, const Capacity &cap) {
  auto in = [major](const MemberForces &m) -> const std::array<double, 3> & {
    return major ? m.m2 : m.m1;
  };
  auto out = [major](const MemberForces &m) -> const std::array<double, 3> & {
    return major ? m.m1 : m.m2;
  };
  const std::size_t base = std::size_t(6 * (section - 1));
  const double shortMoment = cap.moment * ShortTermFactor, shortShear = cap.shear * ShortTermFactor;
  r.values[base + 0] = float(std::fabs(momentAt(in(lt), x)) / cap.moment);
  r.values[base + 1] = float(std::fabs(momentAt(in(st), x)) / shortMoment);
  r.values[base + 2] = float(std::fabs(shearAt(in(lt), x)) / cap.shear);
  r.values[base + 3] = float(std::fabs(shearAt(in(st), x)) / shortShear);
  r.values[base + 4] = float(std::fabs(shearAt(out(lt), x)) / cap.shear);
  r.values[base + 5] = float(std::fabs(shearAt(out(st), x)) / shortShear);
}

void scaleRatios(std::vector<PlmRecord> &records, float peakRatio) {
  float maxM = 0, maxQ = 0;
  for (const PlmRecord &r : records)
    for (int i = 0; i < PlmValueCount; ++i) {
      const int t = i % 6;
      float &top = t < 2 ? maxM : maxQ;
      top = std::max(top, r.values[std::size_t(i)]);
    }
  const float fm = maxM > 0 ? peakRatio / maxM : 1.0f;
  // Shear governs less often than bending in a steel frame.
  const float fq = maxQ > 0 ? 0.8f * peakRatio / maxQ : 1.0f;
  for (PlmRecord &r : records)
    for (int i = 0; i < PlmValueCount; ++i)
      r.values[std::size_t(i)] *= i % 6 < 2 ? fm : fq;
}

GenResult commit(RecordSink &s) {
  std::string error;
  if (!s.commit(&error)) return {false, error};
  return {};
}

} // namespace

std::vector<PlmRecord> checkRecords(const Frame &f, float peakRatio) {
  std::vector<PlmRecord> records;
  if (f.beams.empty()) return records;
  const DesignForces d = designForces(f);
  for (std::size_t i = 0; i < f.beams.size(); ++i) {
    const Beam &b = f.beams[i];
    const Capacity cap = capacityOf(f, b);
    PlmRecord r;
    r.member = b.number;
    const double L = b.length;
    if (b.role == MemberRole::Column) {
      r.kind = PlmKindColumn;
      // Sections 1 to 3 (foot, middle, head) in x, 4 to 6 in y.
      for (int t = 0; t < 3; ++t) {
        fillSection(r, 1 + t, d.longTerm[i], d.shortX[i], true, L * t / 2, cap);
        fillSection(r, 4 + t, d.longTerm[i], d.shortY[i], false, L * t / 2, cap);
      }
    } else {
      r.kind = PlmKindGirder;
      r.direction = b.role == MemberRole::GirderX ? 0 : 1;
      const auto &shortTerm = r.direction == 0 ? d.shortX[i] : d.shortY[i];
      for (int s = 1; s <= 7; ++s)
        fillSection(r, s, d.longTerm[i], shortTerm, true, L * (s - 1) / 6, cap);
    }
    records.push_back(r);
  }
  scaleRatios(records, peakRatio);
  return records;
}

CalcDesignation calcDesignation(const Frame &f) {
  CalcDesignation designation;
  int storeys = 0;
  for (std::size_t i = 0; i < f.beams.size();) {
    const Beam &first = f.beams[i];
    const bool column = first.role == MemberRole::Column;
    std::size_t j = i;
    while (j + 1 < f.beams.size() && (f.beams[j + 1].role == MemberRole::Column) == column &&
           f.beams[j + 1].storey == first.storey)
      ++j;
    auto &list = column ? designation.columns : designation.girders;
    // Appended, not `"C" + text`: GCC 12 warns of an overlapping copy (a
    // false -Wrestrict) for that form.
    std::string label = column ? "C" : "G";
    label += std::to_string(first.storey);
    list.push_back({first.number, first.storey, label});
    if (j > i) list.push_back({-f.beams[j].number, first.storey, label});
    storeys = std::max(storeys, first.storey);
    i = j + 1;
  }
  // One girder designated twice: its group label lists both groups.
  for (const Beam &b : f.beams)
    if (b.role != MemberRole::Column) {
      designation.girders.push_back({b.number, storeys + 1, "GX"});
      break;
    }
  return designation;
}

GenResult writePlmRecords(const std::string &path, const std::vector<PlmRecord> &records) {
  RecordSink s(path);
  if (!s.open()) return commit(s);
  s.byte(ContainerHeaderByte);
  s.endRaw();
  // The first record is not read by the drawing program; it carries the
  // record count here.
  PlmRecord head;
  head.member = std::int32_t(records.size());
  head.kind = 0;
  auto put = [&s](const PlmRecord &r) {
    s.byte(0);
    s.i32(r.member);
    s.i32(r.kind);
    s.i32(0);
    s.i32(r.direction);
    s.zeros(24);
    for (int v = 0; v < 22; ++v)
      s.f32(r.values[std::size_t(v)]);
    s.byte(0);
    s.byte(0);
    for (int v = 22; v < PlmValueCount; ++v)
      s.f32(r.values[std::size_t(v)]);
    s.byte(0);
    s.endRaw();
  };
  put(head);
  for (const PlmRecord &r : records)
    put(r);
  return commit(s);
}

GenResult writeCalcDesignationFile(const std::string &path, const CalcDesignation &designation) {
  RecordSink s(path);
  if (!s.open()) return commit(s);
  for (const auto *list : {&designation.girders, &designation.columns}) {
    s.i32(std::int32_t(list->size()));
    for (const CalcEntry &e : *list) {
      s.i32(e.member);
      s.i32(e.group);
      s.text(e.label, 6);
    }
    s.endRaw();
  }
  return commit(s);
}

GenResult writePlm(const std::string &path, const Frame &frame) {
  if (frame.beams.empty()) return {false, "no frame built for " + path};
  return writePlmRecords(path, checkRecords(frame));
}

GenResult writeCalcDesignation(const std::string &path, const Frame &frame) {
  if (frame.beams.empty()) return {false, "no frame built for " + path};
  return writeCalcDesignationFile(path, calcDesignation(frame));
}

} // namespace qora::gen
