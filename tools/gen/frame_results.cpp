// Results of the generated frame: basic cases from simple frame formulas,
// combinations as sums, the record values written per case, the case maxima
// an unpacker gathers from them, and the eigen mode shapes.
#include <algorithm>
#include <cmath>

#include "tools/gen/frame_gen.h"
#include "tools/gen/frame_layout.h"

namespace qora::gen {

using namespace layout;

namespace {

constexpr double Pi = 3.14159265358979323846;

// Position of a member in its table: results are kept in file order, and
// the user numbers may start anywhere and leave gaps.
template <class Item> std::size_t at(const std::vector<Item> &table, const Item &item) {
  return std::size_t(&item - table.data());
}

bool isColumn(const Beam &b) {
  return b.role == MemberRole::Column;
}

double columnEA(const Frame &f, const Beam &b) {
  return SteelE * f.sections[b.section - 1].props[0];
}

CaseResults emptyResults(const Frame &f) {
  CaseResults r;
  r.displacement.assign(f.nodes.size(), {});
  r.reaction.assign(f.nodes.size(), {});
  r.beams.assign(f.beams.size(), {});
  r.trussAxial.assign(f.trusses.size(), 0.0);
  r.walls.assign(f.walls.size(), {});
  return r;
}

// Adds force F at point (x, y, z) to the applied totals, with its moment
// about the origin.
void applyLoad(CaseResults &r, double x, double y, double z, std::array<double, 3> F) {
  for (int c = 0; c < 3; ++c)
    r.appliedForce[c] += F[c];
  r.appliedMoment[0] += y * F[2] - z * F[1];
  r.appliedMoment[1] += z * F[0] - x * F[2];
  r.appliedMoment[2] += x * F[1] - y * F[0];
}

double moment(const std::array<double, 3> &c, double x) {
  return c[0] + c[1] * x + c[2] * x * x;
}
double shear(const std::array<double, 3> &c, double x) {
  return c[1] + 2 * c[2] * x;
}

// Column shortening: every node above a column storey moves by N h / EA.
void axialShortening(const Frame &f, CaseResults &r) {
  const int perFloor = (f.shape.baysX + 1) * (f.shape.baysY + 1);
  for (const Beam &b : f.beams) {
    if (!isColumn(b)) continue;
    double du = r.beams[at(f.beams, b)].axial * b.length / columnEA(f, b);
    for (int idx = b.nodeJ; idx <= int(f.nodes.size()); idx += perFloor)
      r.displacement[idx - 1][2] += du;
  }
}

// End moments of the rigid frames of one bending plane (0: x-z, with the
// girders along x; 1: y-z, with the girders along y on the end frames) under
// the girder fixed-end moments, by moment distribution carried to
// convergence (slope deflection solved joint by joint): columns fixed at the
// base, floors held against sway, which the symmetric frames and loads do.
//
// Moments are summed at a joint in one turning sense T: a girder adds M(0)
// at end i and -M(L) at end j, a column -M(0) at its foot and M(h) at its
// head, as the lateral cases balance them; a member end then takes
// T = fixed-end T + s (2 theta_near + theta_far) with s = I / L. The joint
// rotations go into the displacements.
void distributeGirderMoments(const Frame &f, int d, const std::vector<double> &w, CaseResults &r) {
  const MemberRole rigid = d == 0 ? MemberRole::GirderX : MemberRole::GirderY;
  auto inPlane = [&](const Beam &b) {
    return isColumn(b) || (b.role == rigid && b.endCodeI == 0 && b.endCodeJ == 0);
  };
  auto stiffness = [&](const Beam &b) {
    const auto &p = f.sections[b.section - 1].props;
    // Columns bend about the axis of the plane's moment (Mz in x-z, My in
    // y-z); girders stand web upright and bend about their strong axis.
    double I = isColumn(b) ? (d == 0 ? p[2] : p[1]) : std::max(p[1], p[2]);
    return I / b.length;
  };
  const size_t nodes = f.nodes.size();
  std::vector<double> fixedSum(nodes, 0.0), stiffSum(nodes, 0.0), theta(nodes, 0.0);
  std::vector<std::vector<std::pair<int, double>>> far(nodes);
  bool loaded = false;
  for (const Beam &b : f.beams) {
    if (!inPlane(b)) continue;
    double s = stiffness(b);
    int i = b.nodeI - 1, j = b.nodeJ - 1;
    stiffSum[i] += s, stiffSum[j] += s;
    far[i].push_back({j, s}), far[j].push_back({i, s});
    if (!isColumn(b)) {
      double fem = w[at(f.beams, b)] * b.length * b.length / 12.0;
      fixedSum[i] -= fem, fixedSum[j] += fem;
      loaded = loaded || fem != 0.0;
    }
  }
  if (!loaded) return;
  for (int sweep = 0; sweep < 500; ++sweep) {
    double change = 0, largest = 0;
    for (size_t n = 0; n < nodes; ++n) {
      if (f.nodes[n].support != 0 || stiffSum[n] == 0.0) continue;
      double sum = fixedSum[n];
      for (auto [m, s] : far[n])
        sum += s * theta[m];
      double t = -sum / (2 * stiffSum[n]);
      change = std::max(change, std::fabs(t - theta[n]));
      largest = std::max(largest, std::fabs(t));
      theta[n] = t;
    }
    if (change <= 1e-15 * largest) break;
  }
  // A joint that symmetry keeps from turning gets exactly none, so its
  // columns show no moment rather than round-off.
  double largest = 0;
  for (double t : theta)
    largest = std::max(largest, std::fabs(t));
  for (double &t : theta)
    if (std::fabs(t) <= 1e-12 * largest) t = 0.0;
  // theta is 2E times the joint rotation; turning in T's sense is a
  // rotation about +y in the x-z plane and about -x in the y-z plane.
  for (size_t n = 0; n < nodes; ++n)
    if (theta[n] != 0.0)
      r.displacement[n][d == 0 ? 4 : 3] += (d == 0 ? 1 : -1) * theta[n] / (2 * SteelE);
  for (const Beam &b : f.beams) {
    if (!inPlane(b)) continue;
    double s = stiffness(b), L = b.length;
    int i = b.nodeI - 1, j = b.nodeJ - 1;
    double Ti = s * (2 * theta[i] + theta[j]), Tj = s * (2 * theta[j] + theta[i]);
    MemberForces &m = r.beams[at(f.beams, b)];
    if (isColumn(b)) {
      // A column's Mz turns about +y with T, its My about +x against it.
      double sense = d == 0 ? 1.0 : -1.0, foot = -sense * Ti, head = sense * Tj;
      std::array<double, 3> &moment = d == 0 ? m.m2 : m.m1;
      moment = {foot, (head - foot) / L, 0.0};
    } else {
      double q = w[at(f.beams, b)], fem = q * L * L / 12.0;
      double left = Ti - fem, right = -(Tj + fem);
      m.m2 = {left, (right - left) / L + q * L / 2.0, -q / 2.0};
    }
  }
}

void gravityCase(const Frame &f, const LoadCase &lc, CaseResults &r) {
  const int st = f.shape.storeys;
  std::vector<double> load(f.beams.size(), 0.0); // downward line load of each beam
  for (const Beam &b : f.beams) {
    if (isColumn(b)) continue;
    FloorLoads fl = floorLoads(b.storey == st);
    bool alongX = b.role == MemberRole::GirderX;
    double w = 0;
    switch (lc.kind) {
    case CaseKind::Dead:
      w = alongX ? fl.deadX : fl.deadY;
      break;
    case CaseKind::Live:
      w = alongX ? fl.liveX : fl.liveY;
      break;
    case CaseKind::Snow:
      w = alongX ? fl.snowX : fl.snowY;
      break;
    default:
      break;
    }
    w *= lc.scale;
    load[at(f.beams, b)] = w;
    double L = b.length;
    // Fixed ends: -wL^2/12 at the ends, +wL^2/24 at the centre, until the
    // joints are balanced below; pinned: wL^2/8.
    bool pinned = b.endCodeI != 0;
    r.beams[at(f.beams, b)].m2 = {pinned ? 0.0 : -w * L * L / 12.0, w * L / 2.0, -w / 2.0};
    const Node &a = f.nodes[b.nodeI - 1], &c = f.nodes[b.nodeJ - 1];
    applyLoad(r, (a.x + c.x) / 2, (a.y + c.y) / 2, (a.z + c.z) / 2, {0, 0, -w * L});
  }
  // The columns take their share of the girder end moments at every joint.
  for (int d = 0; d < 2; ++d)
    distributeGirderMoments(f, d, load, r);
  // Each beam hands its end shears to the joints.
  std::vector<double> nodeLoad(f.nodes.size(), 0.0); // downward, at member ends
  for (const Beam &b : f.beams) {
    if (isColumn(b)) continue;
    double atI = shear(r.beams[at(f.beams, b)].m2, 0.0);
    nodeLoad[b.nodeI - 1] += atI;
    nodeLoad[b.nodeJ - 1] += load[at(f.beams, b)] * b.length - atI;
  }
  // Wall self-weight, carried down each wall stack to the base corners.
  if (lc.kind == CaseKind::Dead)
    for (const Wall &w : f.walls) {
      double weight = WallWeight * w.length * w.height * lc.scale;
      r.walls[at(f.walls, w)].axial = -(st - w.storey + 1) * weight;
      double cx = 0, cy = 0, cz = 0; // the weight acts at the panel centre
      for (int c : w.corners) {
        const Node &n = f.nodes[c - 1];
        cx += n.x / 4, cy += n.y / 4, cz += n.z / 4;
      }
      applyLoad(r, cx, cy, cz, {0, 0, -weight});
      if (w.storey == 1)
        for (int c = 0; c < 2; ++c)
          r.reaction[w.corners[c] - 1][2] += st * weight / 2.0;
    }
  // Columns carry the beam end loads of every floor above them: walk the
  // columns from the top storey down, accumulating per grid position. The
  // fixed bases take the foot moments and shears of the first storey.
  std::vector<double> above((f.shape.baysX + 1) * (f.shape.baysY + 1), 0.0);
  const int perFloor = int(above.size());
  for (int bi = int(f.beams.size()) - 1; bi >= 0; --bi) {
    const Beam &b = f.beams[bi];
    if (!isColumn(b)) continue;
    int grid = (b.nodeI - 1) % perFloor;
    above[grid] += nodeLoad[b.nodeJ - 1];
    MemberForces &m = r.beams[bi];
    m.axial = -above[grid];
    if (b.storey == 1) {
      auto &R = r.reaction[b.nodeI - 1];
      R[2] += above[grid];
      // The base holds the column foot: the moments are the foot's end
      // moments about +y (Mz) and +x (My), the thrusts go with them.
      R[0] += shear(m.m2, 0.0), R[4] -= m.m2[0];
      R[1] -= shear(m.m1, 0.0), R[3] -= m.m1[0];
    }
  }
  axialShortening(f, r);
}

void lateralCase(const Frame &f, const LoadCase &lc, CaseResults &r) {
  const FrameShape &s = f.shape;
  const int st = s.storeys,
            d = (lc.kind == CaseKind::SeismicX || lc.kind == CaseKind::WindX) ? 0 : 1;
  const int perFloor = (s.baysX + 1) * (s.baysY + 1);
  const double h = s.storeyHeight, H = st * h;
  const bool seismic = lc.kind == CaseKind::SeismicX || lc.kind == CaseKind::SeismicY;

  // Floor forces: seismic by weight times height (inverted triangle), wind
  // by the pressure on the facade strip of each floor.
  double totalWeight = 0, weightHeight = 0;
  for (int k = 1; k <= st; ++k) {
    totalWeight += f.floorWeights[k];
    weightHeight += f.floorWeights[k] * k * h;
  }
  std::vector<double> F(st + 1, 0.0), Q(st + 2, 0.0);
  double width = d == 0 ? s.baysY * s.spanY : s.baysX * s.spanX;
  for (int k = 1; k <= st; ++k) {
    if (seismic)
      F[k] = SeismicCoeff * totalWeight * f.floorWeights[k] * k * h / weightHeight;
    else
      F[k] = WindPressure * width * (k == st ? h / 2 : h);
    F[k] *= lc.scale;
  }
  for (int k = st; k >= 1; --k)
    Q[k] = Q[k + 1] + F[k];
  for (const Node &n : f.nodes)
    if (n.level >= 1) {
      std::array<double, 3> P{};
      P[d] = F[n.level] / perFloor;
      applyLoad(r, n.x, n.y, n.z, P);
    }

  // Storey shear shares: columns, braced bays and walls in the loaded
  // direction by their weights.
  int braces = 0;
  for (const BracedBay &b : bracedBays(s))
    braces += b.plane == d;
  int walls = s.coreWalls ? 2 : 0;
  const double total = perFloor + BracedBayWeight * braces + WallWeightShare * walls;
  auto Vc = [&](int k) { return k >= 1 && k <= st ? Q[k] / total : 0.0; };

  // Overturning: column axial forces linear over the plan.
  double mean = d == 0 ? s.baysX * s.spanX / 2 : s.baysY * s.spanY / 2, spread = 0;
  for (int i = 0; i < perFloor; ++i) {
    const Node &n = f.nodes[i];
    double c = (d == 0 ? n.x : n.y) - mean;
    spread += c * c;
  }
  std::vector<double> overturning(st + 1, 0.0);
  for (int k = 1; k <= st; ++k)
    for (int j = k; j <= st; ++j)
      overturning[k] += F[j] * (j - k + 1) * h;

  // The storey's overturning moment less what the braces, the walls and the
  // column feet carry is left to the column axial forces.
  std::vector<double> carried(st + 1, 0.0);
  for (int k = 1; k <= st; ++k)
    carried[k] = perFloor * Vc(k) * h / 2;
  // Braces and walls off the centre line of the plan would twist the
  // storey: the columns' shears vary across the plan to balance that.
  const double centre = d == 0 ? s.baysY * s.spanY / 2 : s.baysX * s.spanX / 2;
  auto across = [&](const Node &n) { return (d == 0 ? n.y : n.x) - centre; };
  std::vector<double> twist(st + 1, 0.0);
  double polar = 0;
  for (int i = 0; i < perFloor; ++i)
    polar += across(f.nodes[i]) * across(f.nodes[i]);
  for (const Truss &t : f.trusses) {
    double &N = r.trussAxial[at(f.trusses, t)];
    const Node &a = f.nodes[t.nodeI - 1], &c = f.nodes[t.nodeJ - 1];
    double ux = (c.x - a.x) / t.length, uy = (c.y - a.y) / t.length, uz = (c.z - a.z) / t.length;
    if (t.role == MemberRole::FloorBrace) {
      double cosine = std::fabs(d == 0 ? ux : uy);
      N = 0.5 * (F[t.storey] / perFloor) / cosine;
      continue;
    }
    if (t.plane != d) continue;
    double cosine = std::fabs(d == 0 ? ux : uy);
    N = t.sign * (BracedBayWeight * Q[t.storey] / total / 2.0) / cosine;
    // The pair's vertical components at the storey foot take a share of
    // the overturning moment.
    carried[t.storey] -= (d == 0 ? a.x : a.y) * N * uz;
    twist[t.storey] += std::fabs(N * (d == 0 ? ux : uy)) * across(a);
    if (t.storey == 1) { // the brace pulls or pushes its base node
      auto &R = r.reaction[t.nodeI - 1];
      R[0] -= N * ux, R[1] -= N * uy, R[2] -= N * uz;
    }
  }
  for (const Wall &w : f.walls) {
    if (w.plane != d) continue;
    double v = WallWeightShare * Q[w.storey] / total;
    // Double curvature as in the columns, written as they are: the end
    // moments acting on the wall, minus the moment at the foot and the
    // moment at the head, so both ends carry the same sign. The unpacker
    // puts -w1 at end i and w1 at end j where a column has its own end
    // shears, so a wall reads with the signs of its storey's columns in the
    // plane of the load: Qy with Mz along x, Qz with My along y, whose
    // signs are the opposite ones (below).
    const double sense = d == 0 ? -1.0 : 1.0;
    r.walls[at(f.walls, w)] = {sense * v, 0.0, sense * v * h / 2, sense * v * h / 2};
    carried[w.storey] += v * h / 2;
    twist[w.storey] += v * across(f.nodes[w.corners[0] - 1]);
    if (w.storey == 1) {
      // The base corners take the shear and, as a vertical couple, the
      // foot moment: up at the corner further along the load.
      const Node &c0 = f.nodes[w.corners[0] - 1], &c1 = f.nodes[w.corners[1] - 1];
      const bool firstAhead = (d == 0 ? c0.x > c1.x : c0.y > c1.y);
      const double lift = v * h / 2 / w.length;
      for (int c = 0; c < 2; ++c) {
        auto &R = r.reaction[w.corners[c] - 1];
        R[d] -= v / 2;
        R[2] += (c == 0) == firstAhead ? lift : -lift;
      }
    }
  }

  auto columnShear = [&](int k, const Node &n) {
    if (k < 1 || k > st) return 0.0;
    return Vc(k) - (polar > 0 ? twist[k] / polar * across(n) : 0.0);
  };

  // Rigid girders in the loaded direction at each node share the column moments.
  MemberRole rigid = d == 0 ? MemberRole::GirderX : MemberRole::GirderY;
  std::vector<int> rigidAt(f.nodes.size(), 0);
  for (const Beam &b : f.beams)
    if (b.role == rigid) ++rigidAt[b.nodeI - 1], ++rigidAt[b.nodeJ - 1];

  for (const Beam &b : f.beams) {
    MemberForces &m = r.beams[at(f.beams, b)];
    if (isColumn(b)) {
      // Double curvature, tension at the foot on the side the load comes
      // from: Mz > 0 there has it on -x, My > 0 on +y.
      double v = columnShear(b.storey, f.nodes[b.nodeI - 1]);
      if (d == 0)
        m.m2 = {v * h / 2, -v, 0.0};
      else
        m.m1 = {-v * h / 2, v, 0.0};
      const Node &base = f.nodes[b.nodeI - 1];
      double c = (d == 0 ? base.x : base.y) - mean;
      m.axial = spread > 0 ? -(overturning[b.storey] - carried[b.storey]) * c / spread : 0.0;
      if (b.storey == 1) {
        auto &R = r.reaction[b.nodeI - 1];
        R[d] -= v;
        R[2] -= m.axial;
        // The base moment resists the overturning of the storey shear.
        if (d == 0)
          R[4] -= v * h / 2;
        else
          R[3] += v * h / 2;
      }
    } else if (b.role == rigid) {
      auto joint = [&](int node) {
        const Node &n = f.nodes[node - 1];
        return (columnShear(b.storey, n) + columnShear(b.storey + 1, n)) * h / 2 /
               rigidAt[node - 1];
      };
      double mi = joint(b.nodeI), mj = joint(b.nodeJ);
      m.m2 = {mi, -(mi + mj) / b.length, 0.0};
    }
  }
  // Sway linear with height; the seismic case drifts height / 250 at the roof.
  double stiffness = SeismicCoeff * totalWeight / (H / DriftRatio);
  double roof = Q[1] / stiffness;
  for (const Node &n : f.nodes) {
    auto &u = r.displacement[&n - f.nodes.data()];
    u[d] = roof * n.z / H;
    if (d == 0)
      u[4] = n.level ? roof / H : 0.0;
    else
      u[3] = n.level ? -roof / H : 0.0;
  }
  axialShortening(f, r);
}

CaseResults basicResults(const Frame &f, const LoadCase &lc) {
  CaseResults r = emptyResults(f);
  switch (lc.kind) {
  case CaseKind::Dead:
  case CaseKind::Live:
  case CaseKind::Snow:
    gravityCase(f, lc, r);
    break;
  case CaseKind::Combination:
    break;
  default:
    lateralCase(f, lc, r);
    break;
  }
  return r;
}

void addScaled(CaseResults &to, const CaseResults &from, double k) {
  auto add = [k](auto &a, const auto &b) {
    for (size_t i = 0; i < a.size(); ++i)
      a[i] += k * b[i];
  };
  for (size_t i = 0; i < to.displacement.size(); ++i) {
    add(to.displacement[i], from.displacement[i]);
    add(to.reaction[i], from.reaction[i]);
  }
  for (size_t i = 0; i < to.beams.size(); ++i) {
    to.beams[i].axial += k * from.beams[i].axial;
    add(to.beams[i].m1, from.beams[i].m1);
    add(to.beams[i].m2, from.beams[i].m2);
  }
  add(to.trussAxial, from.trussAxial);
  for (size_t i = 0; i < to.walls.size(); ++i) {
    to.walls[i].shear += k * from.walls[i].shear;
    to.walls[i].axial += k * from.walls[i].axial;
    to.walls[i].momentBottom += k * from.walls[i].momentBottom;
    to.walls[i].momentTop += k * from.walls[i].momentTop;
  }
  add(to.appliedForce, from.appliedForce);
  add(to.appliedMoment, from.appliedMoment);
}

float conv(float v, double f) {
  return float(double(v) * f);
}
void raise(float &max, float v) {
  if (std::fabs(v) > max) max = std::fabs(v);
}

} // namespace

CaseResults caseResults(const Frame &f, int k) {
  const LoadCase &lc = f.cases.at(k - 1);
  if (lc.kind != CaseKind::Combination) return basicResults(f, lc);
  CaseResults sum = emptyResults(f);
  for (auto [basic, factor] : lc.terms)
    addScaled(sum, basicResults(f, f.cases.at(basic - 1)), factor);
  return sum;
}

std::array<float, 12> dispRecordValues(const CaseResults &r, int node) {
  std::array<float, 12> v{};
  for (int i = 0; i < 6; ++i) {
    v[i] = float(r.displacement[node - 1][i]);
    v[6 + i] = float(r.reaction[node - 1][i]);
  }
  return v;
}

int beamPointCount(const Frame &f, int beam, int k) {
  const Beam &b = f.beams.at(beam - 1);
  if (isColumn(b) || !f.shape.varyPointsByCase) return b.points;
  return b.points - (k - 1) % (b.points + 1);
}

// Member-end forces in the package's sign pattern: end i carries the negated
// section force, end j the section force itself; a stretch between two
// points is written like a member of its own. The first shear goes with the
// second moment (Qy with Mz) and the second shear with the first. The
// centre moments both read positive with tension on the negative side of
// their local axis, which for My (tension on +z when positive) is -My.
BeamResultValues beamResultValues(const Frame &f, const CaseResults &r, int beam, int k) {
  const Beam &b = f.beams.at(beam - 1);
  const MemberForces &m = r.beams.at(beam - 1);
  const double L = b.length, N = m.axial;
  BeamResultValues out;
  auto &s = out.header;
  s[0] = float(-N), s[1] = float(-shear(m.m2, 0)), s[2] = float(-shear(m.m1, 0)), s[3] = 0;
  s[4] = float(-moment(m.m1, 0)), s[5] = float(-moment(m.m2, 0));
  s[6] = float(N), s[7] = float(shear(m.m2, L)), s[8] = float(shear(m.m1, L)), s[9] = 0;
  s[10] = float(moment(m.m1, L)), s[11] = float(moment(m.m2, L)), s[12] = 0;
  s[13] = float(-moment(m.m1, L / 2)), s[14] = float(moment(m.m2, L / 2));
  int n = beamPointCount(f, beam, k);
  out.points = n;
  out.point.resize(n);
  for (int p = 1; p <= n; ++p) {
    double x0 = (p - 1) * L / (n + 1), x1 = p * L / (n + 1), xm = (x0 + x1) / 2;
    auto &q = out.point[p - 1];
    q = {float(x1),
         float(-N),
         float(-shear(m.m2, x0)),
         float(-shear(m.m1, x0)),
         0.0f,
         float(-moment(m.m1, x0)),
         float(-moment(m.m2, x0)),
         float(N),
         float(shear(m.m2, x1)),
         float(shear(m.m1, x1)),
         0.0f,
         float(moment(m.m1, x1)),
         float(moment(m.m2, x1)),
         0.0f,
         float(-moment(m.m1, xm)),
         float(moment(m.m2, xm))};
  }
  return out;
}

std::array<float, 15> trussResultValues(const CaseResults &r, int truss) {
  std::array<float, 15> t{};
  double N = r.trussAxial.at(truss - 1);
  t[0] = float(-N);
  t[6] = float(N);
  return t;
}

std::array<float, 12> wallResultValues(const CaseResults &r, int wall) {
  const WallForces &w = r.walls.at(wall - 1);
  std::array<float, 12> v{};
  v[0] = float(w.shear), v[1] = float(w.axial), v[2] = float(w.momentBottom),
  v[3] = float(w.momentTop);
  return v;
}

std::uint64_t beamResultRecordSize(int n) {
  std::uint64_t data = 64 + 64 * std::uint64_t(n);
  return data + 1 + (data + 127) / 128;
}

std::vector<std::array<float, 3>> modeShape(const Frame &f, int m) {
  const int family = (m - 1) % 3, order = (m - 1) / 3;
  const double H = f.shape.storeys * f.shape.storeyHeight;
  const double xc = f.shape.baysX * f.shape.spanX / 2, yc = f.shape.baysY * f.shape.spanY / 2;
  const double rmax = std::sqrt(xc * xc + yc * yc);
  std::vector<std::array<double, 3>> u(f.nodes.size());
  double sum = 0;
  for (size_t i = 0; i < f.nodes.size(); ++i) {
    const Node &n = f.nodes[i];
    double phi = std::sin((2 * order + 1) * Pi * n.z / (2 * H));
    if (family == 0)
      u[i] = {phi, 0, 0};
    else if (family == 1)
      u[i] = {0, phi, 0};
    else
      u[i] = {-(n.y - yc) / rmax * phi, (n.x - xc) / rmax * phi, 0};
    sum += u[i][0] * u[i][0] + u[i][1] * u[i][1];
  }
  // Normalised to unit mass per node: sum of squares 1.
  double scale = sum > 0 ? 1.0 / std::sqrt(sum) : 0.0;
  std::vector<std::array<float, 3>> out(u.size());
  for (size_t i = 0; i < u.size(); ++i)
    for (int c = 0; c < 3; ++c)
      out[i][c] = float(u[i][c] * scale);
  return out;
}

void computeExpectedMaxima(Frame &f) {
  const double fc = f.readerForceFactor();
  f.maxima.assign(f.shape.cases, {});
  for (int k = 1; k <= f.shape.cases; ++k) {
    CaseResults r = caseResults(f, k);
    CaseMaxima &mx = f.maxima[k - 1];
    for (size_t i = 1; i <= f.nodes.size(); ++i) {
      auto v = dispRecordValues(r, int(i));
      for (int c = 0; c < 3; ++c)
        raise(mx.displacement, v[c]);
    }
    for (size_t b = 1; b <= f.beams.size(); ++b) {
      BeamResultValues v = beamResultValues(f, r, int(b), k);
      auto &s = v.header;
      for (int i : {0, 6})
        raise(mx.axial, conv(s[i], fc));
      for (int i : {1, 2, 7, 8})
        raise(mx.shear, conv(s[i], fc));
      for (int i : {4, 5, 10, 11, 13, 14})
        raise(mx.moment, conv(s[i], fc));
      for (auto &p : v.point) {
        for (int i : {1, 7})
          raise(mx.axial, conv(p[i], fc));
        for (int i : {2, 3, 8, 9})
          raise(mx.shear, conv(p[i], fc));
        for (int i : {5, 6, 11, 12, 14, 15})
          raise(mx.moment, conv(p[i], fc));
      }
    }
    for (size_t t = 1; t <= f.trusses.size(); ++t)
      raise(mx.axial, conv(trussResultValues(r, int(t))[0], fc));
    for (size_t w = 1; w <= f.walls.size(); ++w) {
      auto v = wallResultValues(r, int(w));
      raise(mx.shear, conv(v[0], fc));
      raise(mx.axial, conv(v[1], fc));
      raise(mx.moment, conv(v[2], fc));
      raise(mx.moment, conv(v[3], fc));
    }
  }
  f.modeMaxima.assign(f.shape.modes, 0.0f);
  for (int m = 1; m <= f.shape.modes; ++m)
    for (const auto &u : modeShape(f, m))
      for (float c : u)
        raise(f.modeMaxima[m - 1], c);
}

} // namespace qora::gen
