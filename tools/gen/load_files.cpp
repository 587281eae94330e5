#include "tools/gen/load_files.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "tools/gen/record_sink.h"

namespace qora::gen {

namespace {

GenResult commit(RecordSink &s) {
  std::string error;
  if (!s.commit(&error)) return {false, error};
  return {};
}

void nodalRecord(RecordSink &s, const NodalLoad &l) {
  s.i32(l.node);
  for (float v : l.values)
    s.f32(v);
  s.endRaw();
}

bool isGirder(MemberRole r) {
  return r == MemberRole::GirderX || r == MemberRole::GirderY || r == MemberRole::SecondaryY;
}

float rounded(double v) {
  return float(std::round(v * 100.0) / 100.0);
}

} // namespace

LoadFileSet buildLoadSet(const Frame &f) {
  LoadFileSet set;
  const int storeys = f.shape.storeys;
  int maxGx = 0, maxGy = 0;
  for (const Node &n : f.nodes)
    maxGx = std::max(maxGx, n.gx), maxGy = std::max(maxGy, n.gy);
  for (int k = 1; k <= f.basicCases(); ++k) {
    const LoadCase &lc = f.cases[std::size_t(k - 1)];
    CaseLoads c;
    c.number = k;
    switch (lc.kind) {
    case CaseKind::Dead:
      for (const Beam &b : f.beams) {
        if (!isGirder(b.role)) continue;
        c.cmq.push_back(b.number);
        c.member.push_back({b.number, 1, 3});
      }
      break;
    case CaseKind::Live:
      for (const Beam &b : f.beams) {
        if (b.role != MemberRole::GirderX) continue;
        c.cmq.push_back(b.number);
        c.member.push_back({b.number, 2, 6});
        if (b.storey == storeys) c.member.push_back({b.number, 12, 9}); // roof equipment
      }
      break;
    case CaseKind::SeismicX:
    case CaseKind::SeismicY:
    case CaseKind::WindX:
    case CaseKind::WindY: {
      const bool alongX = lc.kind == CaseKind::SeismicX || lc.kind == CaseKind::WindX;
      const bool seismic = lc.kind == CaseKind::SeismicX || lc.kind == CaseKind::SeismicY;
      const int perFloor = (maxGx + 1) * (maxGy + 1);
      for (const Node &n : f.nodes) {
        if (n.level == 0) continue;
        // Wind acts on the face at the lowest grid line across its direction.
        if (!seismic && (alongX ? n.gx != 0 : n.gy != 0)) continue;
        const std::size_t fl = std::size_t(std::min(n.level, int(f.floorWeights.size()) - 1));
        const double weight = fl < f.floorWeights.size() ? f.floorWeights[fl] : 100.0;
        const double force = seismic ? 0.2 * weight * n.level / storeys / perFloor
                                     : 1.5 * f.shape.storeyHeight * (1.0 + 0.1 * n.level);
        NodalLoad l;
        l.node = n.number;
        l.values[alongX ? 0 : 1] = rounded(force * lc.scale);
        c.nodal.push_back(l);
      }
      break;
    }
    case CaseKind::Snow:
      for (const Node &n : f.nodes) {
        if (n.level != storeys) continue;
        NodalLoad l;
        l.node = n.number;
        l.values[2] = rounded(-0.6 * f.shape.spanX * f.shape.spanY);
        c.nodal.push_back(l);
      }
      break;
    default:
      break;
    }
    set.cases.push_back(std::move(c));
  }
  // Settlement of the first and the last support, with a small rotation.
  std::vector<const Node *> base;
  for (const Node &n : f.nodes)
    if (n.level == 0) base.push_back(&n);
  if (!base.empty()) {
    NodalLoad a;
    a.node = base.front()->number;
    a.values = {0, 0, -0.01f, 0, 0.002f, 0};
    set.forced.push_back(a);
    if (base.size() > 1) {
      NodalLoad b;
      b.node = base.back()->number;
      b.values = {0.005f, 0, -0.02f, 0, 0, 0};
      set.forced.push_back(b);
    }
  }
  for (const Node &n : f.nodes)
    if (n.level == storeys) set.temperature.push_back({n.number, 20.0f + float(n.gx)});
  return set;
}

GenResult writeLoadFiles(const std::string &folder, const LoadFileSet &loads) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return {false, "cannot create folder " + folder + ": " + ec.message()};
  auto write = [&](const char *name, auto body) -> GenResult {
    RecordSink s((std::filesystem::path(folder) / name).string());
    if (!s.open()) return commit(s);
    body(s);
    return commit(s);
  };
  GenResult r = write("LOADC.WOK", [&](RecordSink &s) {
    s.i32(std::int32_t(loads.cases.size()));
    s.i32(std::int32_t(loads.forced.size()));
    s.i32(std::int32_t(loads.temperature.size()));
    for (const CaseLoads &c : loads.cases) {
      s.i32(c.number);
      s.i32(std::int32_t(c.nodal.size()));
      s.i32(std::int32_t(c.cmq.size()));
      s.i32(std::int32_t(c.member.size()));
    }
    s.endRaw();
  });
  if (r)
    r = write("NODEF.WOK", [&](RecordSink &s) {
      for (const CaseLoads &c : loads.cases)
        for (const NodalLoad &l : c.nodal)
          nodalRecord(s, l);
    });
  if (r)
    r = write("CMQF.WOK", [&](RecordSink &s) {
      for (const CaseLoads &c : loads.cases)
        for (std::int32_t b : c.cmq)
          s.i32(b);
      s.endRaw();
    });
  if (r)
    r = write("TYPEF.WOK", [&](RecordSink &s) {
      for (const CaseLoads &c : loads.cases)
        for (const MemberLoad &l : c.member) {
          s.i32(l.beam);
          s.i32(l.loadType);
          s.i32(l.direction);
        }
      s.endRaw();
    });
  if (r)
    r = write("DISPF.WOK", [&](RecordSink &s) {
      for (const NodalLoad &l : loads.forced)
        nodalRecord(s, l);
    });
  if (r)
    r = write("TEMPF.WOK", [&](RecordSink &s) {
      for (const TemperatureLoad &l : loads.temperature) {
        s.i32(l.node);
        s.f32(l.value);
      }
      s.endRaw();
    });
  return r;
}

GenResult writeLoadFiles(const std::string &folder, const Frame &frame) {
  if (frame.nodes.empty()) return {false, "no frame built for " + folder};
  return writeLoadFiles(folder, buildLoadSet(frame));
}

} // namespace qora::gen
