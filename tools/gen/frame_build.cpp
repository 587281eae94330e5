// Topology of the generated building: nodes, sections, members, walls,
// load cases; and the counts and target sizing that follow the same rules.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tools/gen/frame_gen.h"
#include "tools/gen/frame_layout.h"
#include "tools/gen/frame_numbering.h"

namespace qora::gen {

void computeExpectedMaxima(Frame &frame); // frame_results.cpp

namespace layout {

bool wallAt(const FrameShape &s, int plane, int line, int bay) {
  if (!s.coreWalls) return false;
  if (plane == 0) return bay == coreX(s) && (line == coreY(s) || line == coreY(s) + 1);
  return bay == coreY(s) && (line == coreX(s) || line == coreX(s) + 1);
}

std::vector<BracedBay> bracedBays(const FrameShape &s) {
  std::vector<BracedBay> out;
  if (s.braceLines <= 0) return out;
  for (int plane = 0; plane < 2; ++plane) {
    int lines = plane == 0 ? s.baysY : s.baysX; // last line index
    int bays = plane == 0 ? s.baysX : s.baysY;
    for (int line = 0; line <= lines; ++line) {
      bool perimeter = line == 0 || line == lines;
      if (s.braceLines == 1 && !perimeter) continue;
      std::vector<int> chosen{0};
      if (bays >= 3) chosen.push_back(bays - 1);
      for (int bay : chosen)
        if (!wallAt(s, plane, line, bay)) out.push_back({plane, line, bay});
    }
  }
  return out;
}

int wallsPerStorey(const FrameShape &s) {
  return s.coreWalls ? 4 : 0;
}

FloorLoads floorLoads(bool roof) {
  if (roof) return {18.0, 9.0, 6.0, 3.0, 6.0, 3.0};
  return {24.0, 12.0, 10.8, 5.4, 0.0, 0.0};
}

} // namespace layout

using namespace layout;

FrameCounts countFrame(const FrameShape &s) {
  FrameCounts c;
  long perFloor = long(s.baysX + 1) * (s.baysY + 1);
  long beamsPerStorey = perFloor + long(s.baysX) * (s.baysY + 1) + long(s.baysY) * (s.baysX + 1);
  long trussPerStorey =
      2 * long(bracedBays(s).size()) + (s.floorBraces ? long(s.baysX) * s.baysY : 0);
  auto clamp = [](long v) { return int(std::min<long>(v, 1L << 30)); };
  c.nodes = clamp(perFloor * (s.storeys + 1));
  c.beams = clamp(beamsPerStorey * s.storeys);
  c.trusses = clamp(trussPerStorey * s.storeys);
  c.walls = clamp(long(wallsPerStorey(s)) * s.storeys);
  c.sections = SectionTotal;
  return c;
}

FrameShape shapeForTarget(int nodes, int elements, int cases, int combinations) {
  FrameShape best;
  double bestScore = -1;
  for (int bx = 2; bx <= 60; ++bx) {
    for (int by = std::max(2, bx / 2); by <= bx; ++by) {
      for (int st = 3; st <= 40; ++st) {
        long n = long(bx + 1) * (by + 1) * (st + 1);
        if (n > nodes) break;
        for (int lines = 1; lines <= 2; ++lines) {
          for (int fb = 0; fb <= 1; ++fb) {
            FrameShape s;
            s.baysX = bx, s.baysY = by, s.storeys = st, s.braceLines = lines, s.floorBraces = fb;
            FrameCounts c = countFrame(s);
            if (c.nodes > nodes || c.elements() > elements) continue;
            // Close to both targets; a squarer plan wins a tie.
            double score =
                double(c.nodes) / nodes + double(c.elements()) / elements - 0.001 * (bx - by);
            if (score > bestScore) bestScore = score, best = s;
          }
        }
      }
    }
  }
  best.cases = cases;
  best.combinations = combinations;
  return best;
}

double Frame::readerForceFactor() const {
  return shape.unitCode >= 9 && shape.unitCode <= 11 ? shape.forceFactor : 1.0;
}

namespace {

std::string fmt(const char *f, int a, int b = 0, int c = 0) {
  char buf[128];
  std::snprintf(buf, sizeof buf, f, a, b, c);
  return buf;
}

GenResult fail(std::string text) {
  return {false, std::move(text)};
}

GenResult checkShape(const FrameShape &s) {
  if (s.baysX < 1 || s.baysY < 1 || s.storeys < 1)
    return fail("bays and storeys must be at least 1");
  if (s.baysX > 1000 || s.baysY > 1000 || s.storeys > 1000)
    return fail("bays and storeys must be at most 1000");
  if (s.cases < 1 || s.cases > 32767) return fail("cases must be 1 to 32767");
  if (s.combinations < 0 || s.combinations >= s.cases)
    return fail("combinations must be 0 to cases - 1 (at least one basic case)");
  if (s.modes < 0 || s.modes > 32767) return fail("modes must be 0 to 32767");
  if (s.beamPoints < 0 || s.beamPoints > MaxPoints || s.columnPoints < 0 ||
      s.columnPoints > MaxPoints)
    return fail("intermediate points must be 0 to 21");
  if (!(s.spanX > 0) || !(s.spanY > 0) || !(s.storeyHeight > 0) || s.spanX > 1000 ||
      s.spanY > 1000 || s.storeyHeight > 1000)
    return fail("spans and storey height must be above 0 and at most 1000");
  if (s.unitCode < 0 || s.unitCode > 11) return fail("unit code must be 0 to 11");
  if (!std::isfinite(s.forceFactor)) return fail("force factor must be a finite number");
  FrameCounts c = countFrame(s);
  if (c.nodes > NodeLimit)
    return fail("frame too large: " + std::to_string(c.nodes) + " nodes (limit " +
                std::to_string(NodeLimit) + ")");
  if (c.elements() > ElementLimit)
    return fail("frame too large: " + std::to_string(c.elements()) +
                " beams, trusses and walls (limit " + std::to_string(ElementLimit) + ")");
  return {};
}

std::array<float, 3> unit(double x, double y, double z) {
  double l = std::sqrt(x * x + y * y + z * z);
  return {float(x / l), float(y / l), float(z / l)};
}

void buildSections(Frame &f) {
  // Believable steel sections: box columns, wide-flange girders and beams,
  // angle braces (A, Iy, Iz, J, weight).
  f.sections = {
      {"C1", {0.0265f, 6.49e-4f, 6.49e-4f, 1.02e-3f, 2.08f}},
      {"C2", {0.0188f, 4.62e-4f, 4.62e-4f, 7.28e-4f, 1.48f}},
      {"G1", {0.0190f, 1.01e-3f, 3.38e-5f, 1.51e-6f, 1.49f}},
      {"G2", {0.0149f, 6.56e-4f, 2.26e-5f, 8.80e-7f, 1.17f}},
      {"B1", {0.0084f, 2.35e-4f, 1.12e-5f, 2.60e-7f, 0.66f}},
      {"V1", {0.0031f, 3.50e-6f, 3.50e-6f, 2.00e-8f, 0.24f}},
      {"V2", {0.0013f, 6.00e-7f, 6.00e-7f, 5.00e-9f, 0.10f}},
  };
}

void buildCases(Frame &f) {
  static const CaseKind cycle[] = {CaseKind::Dead,     CaseKind::Live,  CaseKind::SeismicX,
                                   CaseKind::SeismicY, CaseKind::WindX, CaseKind::WindY,
                                   CaseKind::Snow};
  static const char *names[] = {"G", "P", "Kx", "Ky", "Wx", "Wy", "S"};
  int basic = f.basicCases();
  std::vector<int> lateral, gravity;
  for (int k = 1; k <= basic; ++k) {
    int c = (k - 1) % 7, round = (k - 1) / 7;
    LoadCase lc;
    lc.kind = cycle[c];
    lc.scale = 1.0 + 0.25 * round;
    lc.name = round ? names[c] + std::to_string(round + 1) : names[c];
    bool lat = c >= 2 && c <= 5;
    (lat ? lateral : gravity).push_back(k);
    f.cases.push_back(lc);
  }
  // Long-term G + P first, then G + P with every lateral case in both senses.
  std::vector<int> longTerm;
  for (int k : gravity)
    if (f.cases[k - 1].kind == CaseKind::Dead || f.cases[k - 1].kind == CaseKind::Live)
      longTerm.push_back(k);
  if (longTerm.empty()) longTerm.push_back(gravity.empty() ? 1 : gravity.front());
  for (int m = 0; m < f.shape.combinations; ++m) {
    LoadCase lc;
    lc.kind = CaseKind::Combination;
    for (int k : longTerm)
      lc.terms.push_back({k, 1.0});
    if (m > 0 && !lateral.empty()) {
      int t = m - 1;
      int l = lateral[(t / 2) % lateral.size()];
      lc.terms.push_back({l, t % 2 == 0 ? 1.0 : -1.0});
    } else if (m > 0) {
      lc.terms.front().second = 1.0 + 0.5 * m; // only gravity: heavier long-term sums
    }
    for (auto [k, factor] : lc.terms) {
      if (!lc.name.empty())
        lc.name += factor < 0 ? "-" : "+";
      else if (factor < 0)
        lc.name += "-";
      if (std::fabs(std::fabs(factor) - 1.0) > 1e-12)
        lc.name +=
            fmt("%d.%d", int(std::fabs(factor)), int(std::lround(std::fabs(factor) * 10)) % 10) +
            "*";
      lc.name += f.cases[k - 1].name;
    }
    f.cases.push_back(lc);
  }
}

} // namespace

GenResult buildFrame(const FrameShape &shape, Frame &f) {
  if (GenResult r = checkShape(shape); !r) return r;
  f = Frame{};
  f.shape = shape;
  f.counts = countFrame(shape);
  const int bx = shape.baysX, by = shape.baysY, st = shape.storeys;
  const int perFloor = (bx + 1) * (by + 1);
  const double h = shape.storeyHeight;

  // User numbers are given once the tables stand (numberFrame).
  auto nodeIndex = [&](int i, int j, int k) { return k * perFloor + j * (bx + 1) + i + 1; };
  f.nodes.reserve(f.counts.nodes);
  for (int k = 0; k <= st; ++k)
    for (int j = 0; j <= by; ++j)
      for (int i = 0; i <= bx; ++i) {
        Node n;
        n.x = i * shape.spanX, n.y = j * shape.spanY, n.z = k * h;
        n.support = k == 0 ? 111111 : 0;
        n.gx = i, n.gy = j, n.level = k;
        f.nodes.push_back(n);
      }

  buildSections(f);

  auto pos = [&](int idx) { return &f.nodes[idx - 1]; };
  auto length = [&](int a, int b) {
    const Node *p = pos(a), *q = pos(b);
    return std::sqrt((q->x - p->x) * (q->x - p->x) + (q->y - p->y) * (q->y - p->y) +
                     (q->z - p->z) * (q->z - p->z));
  };
  auto addBeam = [&](int a, int b, int sec, MemberRole role, int storey, std::array<float, 3> o,
                     int codes, int points) {
    Beam m;
    m.nodeI = a, m.nodeJ = b, m.section = sec, m.endCodeI = codes, m.endCodeJ = codes;
    m.orientation = o, m.role = role, m.storey = storey, m.length = length(a, b);
    m.points = points;
    f.beams.push_back(m);
  };
  const std::vector<BracedBay> braced = bracedBays(shape);
  const int lowerHalf = (st + 1) / 2;
  for (int k = 1; k <= st; ++k) {
    for (int j = 0; j <= by; ++j)
      for (int i = 0; i <= bx; ++i)
        addBeam(nodeIndex(i, j, k - 1), nodeIndex(i, j, k), k <= lowerHalf ? C1 : C2,
                MemberRole::Column, k, {1, 0, 0}, 0, shape.columnPoints);
    for (int j = 0; j <= by; ++j)
      for (int i = 0; i < bx; ++i)
        addBeam(nodeIndex(i, j, k), nodeIndex(i + 1, j, k), G1, MemberRole::GirderX, k, {0, 0, 1},
                0, shape.beamPoints);
    for (int i = 0; i <= bx; ++i)
      for (int j = 0; j < by; ++j) {
        bool end = i == 0 || i == bx;
        // Inner beams along y are pin-ended at both ends (code 11 on bending).
        addBeam(nodeIndex(i, j, k), nodeIndex(i, j + 1, k), end ? G2 : B1,
                end ? MemberRole::GirderY : MemberRole::SecondaryY, k, {0, 0, 1}, end ? 0 : 11,
                shape.beamPoints);
      }
    // Trusses of the storey: X-braces, then the floor braces of its floor.
    for (const BracedBay &b : braced) {
      for (int sign : {1, -1}) {
        int a, c; // bottom, top
        if (b.plane == 0) {
          a = nodeIndex(sign > 0 ? b.bay : b.bay + 1, b.line, k - 1);
          c = nodeIndex(sign > 0 ? b.bay + 1 : b.bay, b.line, k);
        } else {
          a = nodeIndex(b.line, sign > 0 ? b.bay : b.bay + 1, k - 1);
          c = nodeIndex(b.line, sign > 0 ? b.bay + 1 : b.bay, k);
        }
        Truss t;
        t.nodeI = a, t.nodeJ = c, t.section = V1, t.role = MemberRole::Brace, t.storey = k;
        t.plane = b.plane, t.sign = sign, t.length = length(a, c);
        double run = (b.plane == 0 ? shape.spanX : shape.spanY) * sign;
        // Perpendicular to the brace in its own plane.
        t.orientation = b.plane == 0 ? unit(-h, 0, run) : unit(0, -h, run);
        f.trusses.push_back(t);
      }
    }
    if (shape.floorBraces)
      for (int j = 0; j < by; ++j)
        for (int i = 0; i < bx; ++i) {
          Truss t;
          t.nodeI = nodeIndex(i, j, k), t.nodeJ = nodeIndex(i + 1, j + 1, k);
          t.section = V2, t.role = MemberRole::FloorBrace, t.storey = k, t.plane = 0, t.sign = 1;
          t.orientation = {0, 0, 1};
          t.length = length(t.nodeI, t.nodeJ);
          f.trusses.push_back(t);
        }
  }
  // Walls round the core bay, storey by storey.
  if (shape.coreWalls)
    for (int k = 1; k <= st; ++k)
      for (int plane = 0; plane < 2; ++plane)
        for (int side = 0; side < 2; ++side) {
          Wall w;
          w.plane = plane, w.storey = k, w.height = h;
          if (plane == 0) {
            int i = coreX(shape), j = coreY(shape) + side;
            w.corners = {nodeIndex(i, j, k - 1), nodeIndex(i + 1, j, k - 1), nodeIndex(i + 1, j, k),
                         nodeIndex(i, j, k)};
            w.length = shape.spanX;
            // Rows: along the wall (x), up (z), normal (-y); stored by columns.
            w.matrix = {1, 0, 0, 0, 0, -1, 0, 1, 0};
          } else {
            int i = coreX(shape) + side, j = coreY(shape);
            w.corners = {nodeIndex(i, j, k - 1), nodeIndex(i, j + 1, k - 1), nodeIndex(i, j + 1, k),
                         nodeIndex(i, j, k)};
            w.length = shape.spanY;
            // Rows: along the wall (y), up (z), normal (x).
            w.matrix = {0, 0, 1, 1, 0, 0, 0, 1, 0};
          }
          w.label = plane == 0 ? "EW" + std::to_string(side + 1) : "NW" + std::to_string(side + 1);
          f.walls.push_back(w);
        }

  // Floor weights (G + P) for the seismic forces.
  f.floorWeights.assign(st + 1, 0.0);
  for (const Beam &m : f.beams) {
    if (m.role == MemberRole::Column) continue;
    FloorLoads fl = floorLoads(m.storey == st);
    bool alongX = m.role == MemberRole::GirderX;
    f.floorWeights[m.storey] +=
        ((alongX ? fl.deadX : fl.deadY) + (alongX ? fl.liveX : fl.liveY)) * m.length;
  }

  if (GenResult r = numberFrame(f); !r) return r;

  f.title = shape.title.empty() ? "鉄骨造事務所ビル　構造解析" : shape.title;
  f.subtitle =
      shape.subtitle.empty() ? fmt("X%dスパン Y%dスパン %d層", bx, by, st) : shape.subtitle;
  buildCases(f);
  computeExpectedMaxima(f);
  return {};
}

} // namespace qora::gen
