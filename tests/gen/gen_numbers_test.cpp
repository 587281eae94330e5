// The generated results are consistent with the loads: reactions balance
// the applied loads, combinations are the sums of their cases, and the
// simple frame formulas hold where they are easy to state.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "tools/gen/frame_gen.h"
#include "tools/gen/frame_layout.h"

namespace qora::gen {
namespace {

Frame built(FrameShape shape = {}) {
  Frame f;
  GenResult r = buildFrame(shape, f);
  EXPECT_TRUE(r.ok) << r.error;
  return f;
}

TEST(GenNumbers, ReactionsBalanceTheLoadsOfEveryBasicCase) {
  FrameShape base;
  base.cases = 9; // G P Kx Ky Wx Wy S + two combinations
  base.combinations = 2;
  // Floor braces; braces on every line with the core off the centre both ways.
  FrameShape braced = base, offCentre = base;
  braced.floorBraces = true;
  offCentre.baysX = 4, offCentre.baysY = 3, offCentre.braceLines = 2;
  for (const FrameShape &shape : {base, braced, offCentre}) {
    Frame f = built(shape);
    for (int k = 1; k <= shape.cases; ++k) {
      CaseResults r = caseResults(f, k);
      double applied = std::fabs(r.appliedForce[0]) + std::fabs(r.appliedForce[1]) +
                       std::fabs(r.appliedForce[2]);
      ASSERT_GT(applied, 0) << f.cases[k - 1].name;
      for (int c = 0; c < 3; ++c) {
        double sum = 0, written = 0;
        for (size_t n = 1; n <= f.nodes.size(); ++n) {
          sum += r.reaction[n - 1][c];
          written += dispRecordValues(r, int(n))[6 + c];
        }
        EXPECT_NEAR(sum + r.appliedForce[c], 0.0, 1e-9 * applied) << f.cases[k - 1].name << c;
        EXPECT_NEAR(written + r.appliedForce[c], 0.0, 1e-5 * applied) << f.cases[k - 1].name;
      }
      // Moments about the origin balance too: the reaction forces at their
      // nodes with the reaction moments against the loads at theirs.
      for (int c = 0; c < 3; ++c) {
        double sum = r.appliedMoment[c];
        for (size_t n = 0; n < f.nodes.size(); ++n) {
          const Node &p = f.nodes[n];
          const auto &R = r.reaction[n];
          const double arm[3] = {p.y * R[2] - p.z * R[1], p.z * R[0] - p.x * R[2],
                                 p.x * R[1] - p.y * R[0]};
          sum += arm[c] + R[3 + c];
        }
        EXPECT_NEAR(sum, 0.0, 1e-7 * applied) << f.cases[k - 1].name << " about " << c;
      }
      // Only supports carry reactions.
      for (size_t n = 0; n < f.nodes.size(); ++n)
        if (f.nodes[n].support == 0) {
          for (double v : r.reaction[n])
            ASSERT_EQ(v, 0.0);
        }
    }
  }
}

TEST(GenNumbers, CombinationsAreSumsOfTheirBasicCases) {
  FrameShape shape;
  shape.cases = 8;
  shape.combinations = 4;
  Frame f = built(shape);
  const int basic = f.basicCases();
  for (int k = basic + 1; k <= shape.cases; ++k) {
    const LoadCase &lc = f.cases[k - 1];
    ASSERT_EQ(lc.kind, CaseKind::Combination);
    ASSERT_GE(lc.terms.size(), 2u);
    CaseResults c = caseResults(f, k);
    std::vector<CaseResults> parts;
    for (auto [b, factor] : lc.terms) {
      ASSERT_LE(b, basic);
      parts.push_back(caseResults(f, b));
    }
    auto near = [](float a, double b) { return std::fabs(a - b) <= 1e-4 * (1 + std::fabs(b)); };
    for (size_t n = 1; n <= f.nodes.size(); ++n)
      for (int i = 0; i < 12; ++i) {
        double sum = 0;
        for (size_t t = 0; t < parts.size(); ++t)
          sum += lc.terms[t].second * dispRecordValues(parts[t], int(n))[i];
        ASSERT_TRUE(near(dispRecordValues(c, int(n))[i], sum)) << lc.name << " node " << n;
      }
    for (size_t b = 1; b <= f.beams.size(); ++b) {
      auto v = beamResultValues(f, c, int(b), k);
      for (int i = 0; i < 15; ++i) {
        double sum = 0;
        for (size_t t = 0; t < parts.size(); ++t)
          sum += lc.terms[t].second *
                 beamResultValues(f, parts[t], int(b), lc.terms[t].first).header[i];
        ASSERT_TRUE(near(v.header[i], sum)) << lc.name << " beam " << b << " s" << i + 1;
      }
    }
  }
  EXPECT_EQ(f.cases[basic].name, "G+P");
  EXPECT_EQ(f.cases[basic + 1].name, "G+P+Kx");
  EXPECT_EQ(f.cases[basic + 2].name, "G+P-Kx");
}

TEST(GenNumbers, GravityFollowsTheContinuousAndPinnedBeamFormulas) {
  Frame f = built();
  CaseResults g = caseResults(f, 1); // G
  ASSERT_EQ(f.cases[0].kind, CaseKind::Dead);
  bool girder = false, pinned = false;
  for (const Beam &b : f.beams) {
    if (b.storey != 1) continue;
    auto v = beamResultValues(f, g, b.number, 1);
    double L = b.length;
    if (b.role == MemberRole::GirderX && !girder) { // 24 kN/m, the end span of a floor
      double w = 24.0, fixedEnd = w * L * L / 12;
      // The exterior column lets the outer end turn, so that end holds less
      // than the fixed-end moment and the inner end more.
      EXPECT_GT(v.header[5], 0.3 * fixedEnd);
      EXPECT_LT(v.header[5], fixedEnd);
      EXPECT_GT(-v.header[11], fixedEnd);
      // Statics of the span: the centre is wL^2/8 less the mean end moment,
      // the end shears are wL/2 changed by the end moment difference over L.
      double hogI = v.header[5], hogJ = -v.header[11];
      EXPECT_NEAR(v.header[14], w * L * L / 8 - (hogI + hogJ) / 2, 1e-4);
      EXPECT_NEAR(v.header[1], -(w * L / 2 - (hogJ - hogI) / L), 1e-4);
      EXPECT_NEAR(v.header[7], -(w * L / 2 + (hogJ - hogI) / L), 1e-4);
      girder = true;
    }
    if (b.role == MemberRole::SecondaryY && !pinned) { // 12 kN/m, pin-ended
      EXPECT_EQ(v.header[5], 0.0f);
      EXPECT_FLOAT_EQ(v.header[14], float(12.0 * L * L / 8));
      EXPECT_FLOAT_EQ(v.header[1], float(-12.0 * L / 2));
      pinned = true;
    }
  }
  EXPECT_TRUE(girder && pinned);
  // The columns carry the whole load down to the base.
  double base = 0;
  for (const Beam &b : f.beams)
    if (b.role == MemberRole::Column && b.storey == 1) base += g.beams[b.number - 1].axial;
  double walls = 0;
  for (const Wall &w : f.walls)
    if (w.storey == 1) walls += g.walls[w.number - 1].axial;
  EXPECT_NEAR(base + walls, g.appliedForce[2], 1e-9 * std::fabs(g.appliedForce[2]));
  // The largest moment and shear of the case are those of the inner ends of
  // the floors' end spans: above the fixed-end values, below wL^2/8 and wL.
  EXPECT_GT(f.maxima[0].moment, 72.0f);
  EXPECT_LT(f.maxima[0].moment, 108.0f);
  EXPECT_GT(f.maxima[0].shear, 72.0f);
  EXPECT_LT(f.maxima[0].shear, 144.0f);
  EXPECT_GT(f.maxima[0].axial, 0.0f);
}

// Member-end moments as written, per joint and bending plane: the columns'
// ends (Mz in the x-z plane, My in the y-z plane) and the rigid girders'
// ends, with the lateral cases' convention that the two sums are equal.
struct JointSums {
  double columns = 0, girders = 0, largest = 0;
};

JointSums jointSums(const Frame &f, const CaseResults &r, int k, int node, int plane) {
  const MemberRole rigid = plane == 0 ? MemberRole::GirderX : MemberRole::GirderY;
  JointSums s;
  for (const Beam &b : f.beams) {
    bool column = b.role == MemberRole::Column;
    if (!column && b.role != rigid) continue;
    if (b.nodeI != node && b.nodeJ != node) continue;
    auto v = beamResultValues(f, r, b.number, k).header;
    int at = b.nodeI == node ? (column && plane == 1 ? 4 : 5) : (column && plane == 1 ? 10 : 11);
    (column ? s.columns : s.girders) += v[at];
    s.largest = std::max(s.largest, double(std::fabs(v[at])));
  }
  return s;
}

TEST(GenNumbers, GravityBalancesEveryJointAndTheFixedBases) {
  FrameShape shape;
  shape.cases = 7; // G P Kx Ky Wx Wy S
  shape.combinations = 0;
  Frame f = built(shape);
  for (int k : {1, 2, 7}) {
    SCOPED_TRACE(f.cases[k - 1].name);
    CaseResults r = caseResults(f, k);
    // Every joint of both planes is balanced; the corner joints really turn,
    // so their columns take a share of the girder end moment.
    for (const Node &n : f.nodes) {
      if (n.support) continue;
      int node = int(&n - f.nodes.data()) + 1;
      for (int plane = 0; plane < 2; ++plane) {
        JointSums s = jointSums(f, r, k, node, plane);
        // The columns' Mz turns about +y and their My about +x; the girders'
        // Mz about their local z, which is -y along x and +x along y.
        double girders = plane == 0 ? s.girders : -s.girders;
        ASSERT_NEAR(s.columns, girders, 1e-5 * (1 + s.largest)) << node << " plane " << plane;
        bool corner = (n.gx == 0 || n.gx == shape.baysX) && (n.gy == 0 || n.gy == shape.baysY);
        if (corner && n.level == shape.storeys) {
          EXPECT_GT(std::fabs(s.columns), 1.0) << node << " plane " << plane;
        }
      }
      // Vertically too: the column below carries the one above plus the end
      // shears every beam hands to the joint.
      double delivered = 0, below = 0, above = 0;
      for (const Beam &b : f.beams) {
        auto v = beamResultValues(f, r, b.number, k).header;
        if (b.role == MemberRole::Column) {
          if (b.nodeJ == node) below = v[0];
          if (b.nodeI == node) above = v[0];
        } else if (b.nodeI == node) {
          delivered -= v[1];
        } else if (b.nodeJ == node) {
          delivered -= v[7];
        }
      }
      ASSERT_NEAR(below - above, delivered, 1e-3) << node;
    }
    // Fixed bases: the first-storey columns carry half their head moment
    // over to the foot, and the support takes the foot moment and shear as
    // in the lateral cases.
    for (const Beam &b : f.beams) {
      if (b.role != MemberRole::Column || b.storey != 1) continue;
      auto v = beamResultValues(f, r, b.number, k).header;
      auto R = dispRecordValues(r, b.nodeI);
      EXPECT_NEAR(v[5], 0.5 * v[11], 1e-4);
      EXPECT_NEAR(v[4], 0.5 * v[10], 1e-4);
      // The head turns by M h / 4EI (far end fixed) with its end moments:
      // about +y with Mz and about +x with My.
      const auto &p = f.sections[b.section - 1].props;
      auto u = dispRecordValues(r, b.nodeJ);
      double stiff = 4 * layout::SteelE / b.length;
      EXPECT_NEAR(u[4], v[11] / (stiff * p[2]), 1e-9);
      EXPECT_NEAR(u[3], v[10] / (stiff * p[1]), 1e-9);
      EXPECT_NEAR(R[6 + 0], -v[1], 1e-4);
      EXPECT_NEAR(R[6 + 1], v[2], 1e-4);
      EXPECT_NEAR(R[6 + 3], v[4], 1e-4);
      EXPECT_NEAR(R[6 + 4], v[5], 1e-4);
    }
  }
  // The same base relation holds in the lateral cases the gravity cases
  // are combined with (a frame whose bases carry columns only).
  shape.braceLines = 0;
  shape.coreWalls = false;
  Frame bare = built(shape);
  for (int k : {3, 4}) {
    CaseResults r = caseResults(bare, k);
    for (const Beam &b : bare.beams) {
      if (b.role != MemberRole::Column || b.storey != 1) continue;
      auto v = beamResultValues(bare, r, b.number, k).header;
      auto R = dispRecordValues(r, b.nodeI);
      EXPECT_NEAR(R[6 + 0], -v[1], 1e-4) << k;
      EXPECT_NEAR(R[6 + 1], v[2], 1e-4) << k;
      EXPECT_NEAR(R[6 + 3], v[4], 1e-4) << k;
      EXPECT_NEAR(R[6 + 4], v[5], 1e-4) << k;
    }
  }
}

// Offsets at which the moment diagram draws a column's ends and centre, as
// the renderer places them: My (s5, s11, s14) along the local z axis, +y for
// a column; Mz (s6, s12, s15) along the local y axis, +x.
struct Drawn {
  double i, centre, j;
};
Drawn drawnColumn(const std::array<float, 15> &s, bool my) {
  if (my) return {-s[4], -s[13], s[10]};
  return {s[5], -s[14], -s[11]};
}

TEST(GenNumbers, ColumnMomentsAreDrawnAlikeInBothElevations) {
  // A square bare frame: the y-z elevation is the x-z one turned.
  FrameShape shape;
  shape.baysX = shape.baysY = 2;
  shape.braceLines = 0;
  shape.coreWalls = false;
  shape.cases = 7; // G P Kx Ky Wx Wy S
  shape.combinations = 0;
  Frame f = built(shape);
  auto header = [&](const CaseResults &r, const Beam &b, int k) {
    return beamResultValues(f, r, b.number, k).header;
  };
  CaseResults g = caseResults(f, 1), kx = caseResults(f, 3), ky = caseResults(f, 4);
  for (const Beam &b : f.beams) {
    if (b.role != MemberRole::Column) continue;
    SCOPED_TRACE(b.number);
    // The centre lies on the straight line between the ends.
    for (const CaseResults *r : {&g, &kx, &ky})
      for (bool my : {false, true}) {
        Drawn d = drawnColumn(header(*r, b, 1), my);
        EXPECT_NEAR(d.centre, (d.i + d.j) / 2, 1e-3);
      }
    // Kx drawn along +x equals Ky drawn along +y at the mirrored column.
    const Node &foot = f.nodes[b.nodeI - 1];
    for (const Beam &m : f.beams) {
      const Node &other = f.nodes[m.nodeI - 1];
      if (m.role != MemberRole::Column || m.storey != b.storey || other.gx != foot.gy ||
          other.gy != foot.gx)
        continue;
      Drawn x = drawnColumn(header(kx, b, 3), false), y = drawnColumn(header(ky, m, 4), true);
      EXPECT_NEAR(x.i, y.i, 1e-3);
      EXPECT_NEAR(x.j, y.j, 1e-3);
      EXPECT_LT(x.i, 0.0); // the foot on the side the load comes from
    }
    // Under gravity a corner column at the origin is drawn outside at its
    // head, continuing the girders' hogging, and inside at a fixed foot.
    if (foot.gx == 0 && foot.gy == 0)
      for (bool my : {false, true}) {
        Drawn d = drawnColumn(header(g, b, 1), my);
        EXPECT_LT(d.j, 0.0) << my;
        if (b.storey == 1) {
          EXPECT_GT(d.i, 0.0) << my;
        }
      }
  }
}

// Under a lateral load every column and wall of a storey is bent in double
// curvature by its share of the storey shear. Read as the unpacker files
// them (a wall's w1 goes to end i negated, w3 and w4 as they are), the end
// moments, written as the moments acting on the member's ends, add up to
// minus the shear at end i times the storey height, so the moment line drawn
// from them passes through zero at mid-height. A wall holds no centre value;
// the diagram draws 0 there. The walls in the plane of the load read with
// the signs of the storey's columns in that plane, for loads along x (the
// columns' Qy and Mz) and along y (their Qz and My), so the shear page and
// the moment page show walls and columns bending the same way.
TEST(GenNumbers, EndMomentsOfColumnsAndWallsBalanceTheirShear) {
  FrameShape shape;
  shape.cases = 7; // G P Kx Ky Wx Wy S
  shape.combinations = 0;
  Frame f = built(shape);
  ASSERT_FALSE(f.walls.empty());
  // One member's filed values of the bending plane of the load: shear at
  // end i, moment at the foot and at the head, and the centre moment.
  struct Ends {
    double shear, foot, head, centre;
  };
  struct MemberKind {
    const char *name;
    std::function<std::vector<Ends>(const CaseResults &, int plane, int storey, int k)> members;
  };
  const MemberKind kinds[] = {
      {"columns",
       [&](const CaseResults &r, int plane, int storey, int k) {
         std::vector<Ends> out;
         for (const Beam &b : f.beams) {
           if (b.role != MemberRole::Column || b.storey != storey) continue;
           auto s = beamResultValues(f, r, b.number, k).header;
           // Mz (s6, s12, s15) with Qy (s2) for a load along x; My (s5, s11,
           // s14) with Qz (s3) for a load along y.
           if (plane == 0)
             out.push_back({s[1], s[5], s[11], -s[14]});
           else
             out.push_back({s[2], s[4], s[10], s[13]});
         }
         return out;
       }},
      {"walls",
       [&](const CaseResults &r, int plane, int storey, int) {
         std::vector<Ends> out;
         for (const Wall &w : f.walls) {
           if (w.plane != plane || w.storey != storey) continue;
           auto v = wallResultValues(r, int(&w - f.walls.data()) + 1);
           out.push_back({-v[0], v[2], v[3], 0.0});
         }
         return out;
       }},
  };
  const double h = shape.storeyHeight;
  auto sign = [](double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; };
  int wallsCompared[2] = {};
  for (int k : {3, 4, 5, 6}) {
    const int plane = (k == 3 || k == 5) ? 0 : 1;
    CaseResults r = caseResults(f, k);
    for (int storey = 1; storey <= shape.storeys; ++storey) {
      std::vector<Ends> seen[2];
      for (int kind = 0; kind < 2; ++kind) {
        SCOPED_TRACE(f.cases[k - 1].name + " " + kinds[kind].name + " storey " +
                     std::to_string(storey));
        seen[kind] = kinds[kind].members(r, plane, storey, k);
        if (kind == 0) {
          ASSERT_FALSE(seen[kind].empty());
        }
        for (const Ends &e : seen[kind]) {
          ASSERT_GT(std::fabs(e.shear), 1e-3);
          EXPECT_NEAR(e.foot + e.head, -e.shear * h, 1e-3 * (1 + std::fabs(e.shear * h)));
          // Drawn: the foot at +foot, the head at -head, the centre between.
          EXPECT_NEAR(e.centre, (e.foot - e.head) / 2, 1e-3);
        }
      }
      SCOPED_TRACE(f.cases[k - 1].name + " storey " + std::to_string(storey));
      // The columns' shears differ across the plan where the walls twist
      // the storey; all together they carry the storey shear's way, and the
      // walls in the plane of the load read with their signs.
      Ends columns{};
      for (const Ends &c : seen[0])
        columns.shear += c.shear, columns.foot += c.foot, columns.head += c.head;
      for (const Ends &wall : seen[1]) {
        EXPECT_EQ(sign(wall.shear), sign(columns.shear));
        EXPECT_EQ(sign(wall.foot), sign(columns.foot));
        EXPECT_EQ(sign(wall.head), sign(columns.head));
        ++wallsCompared[plane];
      }
    }
  }
  // Walls stand in both planes, so both directions of load were compared.
  EXPECT_GT(wallsCompared[0], 0);
  EXPECT_GT(wallsCompared[1], 0);
}

TEST(GenNumbers, LateralSwayIsLinearWithHeight) {
  Frame f = built();
  ASSERT_EQ(f.cases[2].kind, CaseKind::SeismicX);
  CaseResults r = caseResults(f, 3);
  const double H = f.shape.storeys * f.shape.storeyHeight;
  double roof = 0;
  for (const Node &n : f.nodes)
    if (n.level == f.shape.storeys) roof = r.displacement[&n - f.nodes.data()][0];
  EXPECT_NEAR(roof, H / 250, 1e-12);
  for (const Node &n : f.nodes) {
    const auto &u = r.displacement[&n - f.nodes.data()];
    EXPECT_NEAR(u[0], roof * n.z / H, 1e-12);
    EXPECT_EQ(u[1], 0.0);
  }
  EXPECT_FLOAT_EQ(f.maxima[2].displacement, float(roof));
  // A +x sway: the braces rising towards +x pull, the others push.
  for (const Truss &t : f.trusses)
    if (t.role == MemberRole::Brace && t.plane == 0) {
      EXPECT_EQ(r.trussAxial[t.number - 1] > 0, t.sign > 0);
    }
}

TEST(GenNumbers, ForceFactorScalesTheExpectedMaximaForUnitCodes9To11) {
  FrameShape shape;
  Frame plain = built(shape);
  shape.unitCode = 9;
  shape.forceFactor = 2.0;
  Frame scaled = built(shape);
  shape.unitCode = 8; // the factor is ignored
  Frame ignored = built(shape);
  for (int k = 0; k < shape.cases; ++k) {
    EXPECT_EQ(scaled.maxima[k].moment, 2 * plain.maxima[k].moment);
    EXPECT_EQ(scaled.maxima[k].axial, 2 * plain.maxima[k].axial);
    EXPECT_EQ(scaled.maxima[k].displacement, plain.maxima[k].displacement);
    EXPECT_EQ(ignored.maxima[k].shear, plain.maxima[k].shear);
  }
}

TEST(GenNumbers, ModesAreSwayAndTorsionShapesFixedAtTheBase) {
  FrameShape shape;
  shape.modes = 3;
  Frame f = built(shape);
  auto x = modeShape(f, 1), y = modeShape(f, 2), t = modeShape(f, 3);
  float maxX = 0;
  for (size_t n = 0; n < f.nodes.size(); ++n) {
    if (f.nodes[n].level == 0) {
      EXPECT_EQ(x[n][0], 0.0f);
    }
    EXPECT_EQ(x[n][1], 0.0f);
    EXPECT_EQ(y[n][0], 0.0f);
    EXPECT_EQ(t[n][2], 0.0f);
    maxX = std::max(maxX, std::fabs(x[n][0]));
  }
  EXPECT_EQ(f.modeMaxima[0], maxX);
  EXPECT_GT(f.modeMaxima[2], 0.0f);
}

TEST(GenNumbers, CountsMatchTheBuiltFrameAndTheLimitsHold) {
  auto shape = [](int bx, int by, int st, int cases, int combos) {
    FrameShape s;
    s.baysX = bx, s.baysY = by, s.storeys = st, s.cases = cases, s.combinations = combos;
    return s;
  };
  const FrameShape table[] = {
      FrameShape{},
      shape(1, 1, 1, 1, 0),
      shape(5, 4, 6, 7, 3),
      shape(2, 7, 3, 4, 1),
  };
  for (FrameShape shape : table) {
    for (int lines = 0; lines <= 2; ++lines) {
      shape.braceLines = lines;
      shape.floorBraces = lines == 2;
      shape.coreWalls = lines != 1;
      Frame f = built(shape);
      FrameCounts c = countFrame(shape);
      EXPECT_EQ(int(f.nodes.size()), c.nodes);
      EXPECT_EQ(int(f.beams.size()), c.beams);
      EXPECT_EQ(int(f.trusses.size()), c.trusses);
      EXPECT_EQ(int(f.walls.size()), c.walls);
      EXPECT_EQ(int(f.sections.size()), c.sections);
      // Node numbers ascend and stay in 1..99999; member nodes exist.
      for (size_t n = 1; n < f.nodes.size(); ++n)
        ASSERT_LT(f.nodes[n - 1].number, f.nodes[n].number);
      EXPECT_LE(f.nodes.back().number, 99999);
      for (const Truss &t : f.trusses)
        ASSERT_TRUE(t.nodeI >= 1 && t.nodeJ <= c.nodes);
    }
  }
  FrameShape bench = shapeForTarget();
  FrameCounts c = countFrame(bench);
  EXPECT_LE(c.nodes, NodeLimit);
  EXPECT_LE(c.elements(), ElementLimit);
  EXPECT_GE(c.nodes, 4500);
  EXPECT_GE(c.elements(), 16500);
  EXPECT_EQ(bench.cases, 10);
  Frame big = built(bench);
  EXPECT_LE(big.nodes.back().number, 99999);
}

TEST(GenNumbers, BadShapesAreRefusedWithAReason) {
  struct Case {
    FrameShape shape;
    const char *words;
  };
  FrameShape tooMany;
  tooMany.baysX = 30, tooMany.baysY = 30, tooMany.storeys = 10;
  FrameShape combos;
  combos.cases = 3, combos.combinations = 3;
  FrameShape bays;
  bays.baysX = 0;
  FrameShape points;
  points.beamPoints = 22;
  FrameShape tooManyMembers;
  tooManyMembers.baysX = 40, tooManyMembers.baysY = 10, tooManyMembers.storeys = 10;
  tooManyMembers.floorBraces = true, tooManyMembers.braceLines = 2;
  const Case table[] = {{tooMany, "nodes"},
                        {combos, "combinations"},
                        {bays, "bays"},
                        {points, "points"},
                        {tooManyMembers, "18000"}};
  for (const Case &c : table) {
    Frame f;
    GenResult r = buildFrame(c.shape, f);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find(c.words), std::string::npos) << r.error;
  }
}

} // namespace
} // namespace qora::gen
