// Generated frames unpacked and loaded back give the generator's numbers;
// the generated files cut at every record boundary or with bytes flipped
// never crash a reader.
#include <gtest/gtest.h>

#include <random>

#include "damaged_files.h"
#include "data/model_loader.h"
#include "data/result_loaders.h"
#include "data/unpack_eigen.h"
#include "data/unpack_result.h"
#include "fixture.h"
#include "tools/gen/frame_gen.h"
#include "tools/qora-dump/dump.h"

namespace qora::data::test {
namespace {

gen::Frame makeFrame(gen::FrameShape shape) {
  gen::Frame frame;
  gen::GenResult r = gen::buildFrame(shape, frame);
  EXPECT_TRUE(r.ok) << r.error;
  return frame;
}

gen::FrameShape smallShape() {
  gen::FrameShape shape;
  shape.baysX = 2;
  shape.baysY = 2;
  shape.storeys = 3;
  shape.cases = 5;
  shape.combinations = 2;
  shape.modes = 2;
  shape.varyPointsByCase = true;
  shape.unitCode = 9;
  shape.forceFactor = 2.0;
  return shape;
}

void expectModelMatches(const ModelTables &m, const gen::Frame &frame, bool shortForms) {
  ASSERT_EQ(m.NodeCount, frame.counts.nodes);
  ASSERT_EQ(m.BeamCount, frame.counts.beams);
  ASSERT_EQ(m.TrussCount, frame.counts.trusses);
  ASSERT_EQ(m.WallCount, frame.counts.walls);
  EXPECT_EQ(m.MemberTotal, frame.counts.elements());
  for (int i = 1; i <= m.NodeCount; ++i) {
    EXPECT_EQ(m.NodeTable[i].number, frame.nodes[i - 1].number);
    EXPECT_FLOAT_EQ(m.NodeTable[i].z, float(frame.nodes[i - 1].z));
  }
  for (int b = 1; b <= m.BeamCount; ++b) {
    EXPECT_EQ(m.BeamTable[b].number, frame.beams[b - 1].number);
    EXPECT_EQ(m.BeamTable[b].nodeI, frame.beams[b - 1].nodeI);
    EXPECT_EQ(m.BeamTable[b].nodeJ, frame.beams[b - 1].nodeJ);
    if (!shortForms && frame.beams[b - 1].section > 0) {
      EXPECT_EQ(m.BeamTable[b].sectionName, m.SectionTable[frame.beams[b - 1].section].name());
    }
  }
  for (int w = 1; w <= m.WallCount; ++w)
    EXPECT_EQ(m.WallTable[w].corners, frame.walls[w - 1].corners);
}

TEST(GeneratedFrame, PltRoundTripGivesTheGeneratorsNumbers) {
  const gen::Frame frame = makeFrame(smallShape());
  SessionFixture fx;
  ASSERT_TRUE(gen::writePlt(fx.folder.file("G.PLT"), frame).ok);
  UnpackResult u = UnpackResultDrawingFile(fx.session, fx.folder.file("G.PLT"));
  ASSERT_TRUE(u.ok()) << u.detail;
  ASSERT_TRUE(LoadModelFromWorkFiles(fx.session).ok);
  const ModelTables &m = fx.session.model;
  expectModelMatches(m, frame, false);
  EXPECT_EQ(m.SectionCount, frame.counts.sections);
  EXPECT_EQ(m.ResultCaseCount, frame.shape.cases);
  EXPECT_EQ(m.CombinationCaseCount, frame.shape.combinations);
  EXPECT_EQ(fx.session.UnitSystem, 9);

  ResultStore &rs = fx.session.results;
  const double f = frame.readerForceFactor();
  rs.startWindow(0);
  for (int k = 1; k <= frame.shape.cases; ++k) {
    SCOPED_TRACE(k);
    EXPECT_FLOAT_EQ(rs.caseMaxDisplacement(k), frame.maxima[k - 1].displacement);
    EXPECT_FLOAT_EQ(rs.caseMaxAxial(k), frame.maxima[k - 1].axial);
    EXPECT_FLOAT_EQ(rs.caseMaxShear(k), frame.maxima[k - 1].shear);
    EXPECT_FLOAT_EQ(rs.caseMaxMoment(k), frame.maxima[k - 1].moment);
    rs.WindowCaseIds[0] = std::to_string(k);
    ASSERT_TRUE(ReadNodeDisplacements(fx.session, 0).ok());
    ASSERT_TRUE(ReadSupportReactions(fx.session, 0).ok());
    ASSERT_TRUE(LoadStressResults(fx.session, 0).ok());
    const gen::CaseResults cr = gen::caseResults(frame, k);
    for (int i = 1; i <= m.NodeCount; i += 7) {
      auto v = gen::dispRecordValues(cr, i);
      EXPECT_FLOAT_EQ(rs.DisplacementCache[0][i].x, v[0]);
      EXPECT_FLOAT_EQ(rs.ReactionCache[0][i].r[2], float(double(v[8]) * f));
    }
    for (int b = 1; b <= m.BeamCount; ++b) {
      EXPECT_EQ(rs.memberPointCount(k, b), gen::beamPointCount(frame, b, k));
      auto bv = gen::beamResultValues(frame, cr, b, k);
      const MemberStressEntry &e = rs.StressCache[0][b];
      EXPECT_FLOAT_EQ(e.forces[0], float(double(bv.header[0]) * f));
      EXPECT_FLOAT_EQ(e.forces[4], float(double(bv.header[5]) * f));
      if (bv.points > 0) {
        EXPECT_FLOAT_EQ(e.points[0][0], bv.point[0][0]);
        EXPECT_FLOAT_EQ(e.points[bv.points - 1][4], float(double(bv.point[bv.points - 1][5]) * f));
      }
    }
    for (int t = 1; t <= m.TrussCount; ++t) {
      auto tv = gen::trussResultValues(cr, t);
      EXPECT_FLOAT_EQ(rs.StressCache[0][m.BeamCount + t].forces[0], float(double(tv[0]) * f));
    }
  }
}

TEST(GeneratedFrame, PleAndInputFilesRoundTrip) {
  const gen::Frame frame = makeFrame(smallShape());
  {
    SessionFixture fx(DataKind::EigenResult3D);
    ASSERT_TRUE(gen::writePle(fx.folder.file("G.PLE"), frame).ok);
    ASSERT_TRUE(UnpackEigenDrawingFile(fx.session, fx.folder.file("G.PLE")).ok());
    ASSERT_TRUE(LoadModelFromWorkFiles(fx.session).ok);
    expectModelMatches(fx.session.model, frame, true);
    EXPECT_EQ(fx.session.model.EigenModeCount, frame.shape.modes);
    fx.session.results.startWindow(0);
    for (int k = 1; k <= frame.shape.modes; ++k) {
      EXPECT_FLOAT_EQ(fx.session.results.caseMaxDisplacement(k), frame.modeMaxima[k - 1]);
      fx.session.results.WindowCaseIds[0] = std::to_string(k);
      ASSERT_TRUE(ReadEigenModeFile(fx.session, 0).ok());
      auto shape = gen::modeShape(frame, k);
      EXPECT_FLOAT_EQ(fx.session.results.DisplacementCache[0][5].y, shape[4][1]);
    }
  }
  {
    SessionFixture fx(DataKind::Input3D);
    ASSERT_TRUE(gen::writeInputFolder(fx.session.workFolder, frame).ok);
    ModelLoadResult r = LoadModelFromWorkFiles(fx.session);
    ASSERT_TRUE(r.ok) << (r.messages.empty() ? "" : r.messages[0]);
    expectModelMatches(fx.session.model, frame, false);
    std::string name = frame.sections[0].name; // a five-byte field, blank-padded
    name.resize(5, ' ');
    EXPECT_EQ(fx.session.model.SectionTable[1].name(), name);
  }
}

// Writes `frame` as the data kind's files and reads its model back.
void loadFrame(SessionFixture &fx, const gen::Frame &frame) {
  switch (fx.session.dataKind) {
  case DataKind::EigenResult3D:
    ASSERT_TRUE(gen::writePle(fx.folder.file("G.PLE"), frame).ok);
    ASSERT_TRUE(UnpackEigenDrawingFile(fx.session, fx.folder.file("G.PLE")).ok());
    break;
  case DataKind::Input3D:
    ASSERT_TRUE(gen::writeInputFolder(fx.session.workFolder, frame).ok);
    break;
  default:
    ASSERT_TRUE(gen::writePlt(fx.folder.file("G.PLT"), frame).ok);
    ASSERT_TRUE(UnpackResultDrawingFile(fx.session, fx.folder.file("G.PLT")).ok());
  }
  ModelLoadResult r = LoadModelFromWorkFiles(fx.session);
  ASSERT_TRUE(r.ok) << (r.messages.empty() ? "" : r.messages[0]);
}

gen::FrameShape gapsShape(int baysX, int baysY, int storeys) {
  gen::FrameShape shape;
  shape.baysX = baysX, shape.baysY = baysY, shape.storeys = storeys;
  shape.numbering = gen::Numbering::Gaps;
  return shape;
}

// The node and element tables hold the model's rows after the unused row 0,
// whatever was read before; the last element row is the last wall's.
void expectTablesFit(const ModelTables &m, const gen::Frame &frame) {
  ASSERT_EQ(m.NodeCount, frame.counts.nodes);
  ASSERT_EQ(m.MemberTotal, frame.counts.elements());
  EXPECT_EQ(m.NodeTable.size(), std::size_t(m.NodeCount) + 1);
  EXPECT_EQ(m.SupportCodeTable.size(), std::size_t(m.NodeCount) + 1);
  EXPECT_EQ(m.ElementNodeTable.size(), std::size_t(m.MemberTotal) + 1);
  EXPECT_EQ(m.ElementAxisTable.size(), std::size_t(m.MemberTotal) + 1);
  ASSERT_FALSE(frame.walls.empty());
  EXPECT_EQ(m.ElementNodeTable.back(), frame.walls.back().corners);
}

TEST(GeneratedFrame, ModelTablesHoldAsManyRowsAsTheModel) {
  struct Case {
    const char *name;
    DataKind kind;
  };
  const Case cases[] = {{"drawing file", DataKind::Result3D},
                        {"eigen drawing file", DataKind::EigenResult3D},
                        {"input work files", DataKind::Input3D}};
  const gen::Frame small = makeFrame(gapsShape(2, 1, 2));
  const gen::Frame large = makeFrame(gapsShape(4, 3, 5));
  ASSERT_GT(large.counts.elements(), 2 * small.counts.elements());
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SessionFixture fx(c.kind);
    // A small model, a larger one read over it, and the small one again.
    for (const gen::Frame *frame : {&small, &large, &small}) {
      loadFrame(fx, *frame);
      expectTablesFit(fx.session.model, *frame);
    }
  }
}

TEST(GeneratedFrame, DumpPrintsTheSummaryAndCleansUp) {
  const gen::Frame frame = makeFrame(smallShape());
  TempFolder folder;
  ASSERT_TRUE(gen::writePlt(folder.file("G.PLT"), frame).ok);
  std::ostringstream out, err;
  EXPECT_EQ(dump::dumpDrawingFile(folder.file("G.PLT"), out, err), 0) << err.str();
  EXPECT_NE(out.str().find("\"nodes\": " + std::to_string(frame.counts.nodes)), std::string::npos);
  EXPECT_NE(out.str().find("\"combinations\": 2"), std::string::npos);
  EXPECT_NE(out.str().find("{\"case\": 5,"), std::string::npos);
  EXPECT_TRUE(err.str().empty());

  Bytes plt = readFile(folder.file("G.PLT"));
  plt.resize(plt.size() / 2);
  writeFile(folder.file("H.PLT"), plt);
  std::ostringstream out2, err2;
  EXPECT_NE(dump::dumpDrawingFile(folder.file("H.PLT"), out2, err2), 0);
  // The program's message, once.
  EXPECT_EQ(err2.str(), "指定されたファイルをオープンできません\n" + folder.file("H.PLT") +
                            "\nファイルが途中で終わっています。\n");
  EXPECT_TRUE(out2.str().empty());
}

// Record boundaries of a generated file, from its counts and point counts.
std::vector<std::size_t> generatedBoundaries(const gen::Frame &frame, bool eigen) {
  const auto &c = frame.counts;
  std::vector<std::size_t> at{0, 1, 1 + ControlRecordSize, 1 + ControlFileSize};
  auto add = [&](int n, std::size_t size) {
    for (int i = 0; i < n; ++i)
      at.push_back(at.back() + size);
  };
  if (eigen) {
    add(c.nodes, NodeRecordShortSize);
    add(c.beams + c.trusses, MemberRecordShortSize);
    add(c.walls, WallRecordShortSize);
    add(c.nodes * frame.shape.modes, EigenRecordSize);
  } else {
    add(c.sections, SectionRecordSize);
    add(c.nodes, NodeRecordSize);
    add(c.beams, BeamRecordSize);
    add(c.trusses, TrussRecordSize);
    add(c.walls, WallRecordSize);
    for (int k = 1; k <= frame.shape.cases; ++k) {
      add(c.nodes, DispRecordSize);
      for (int b = 1; b <= c.beams; ++b)
        at.push_back(at.back() + beamResultRecordSize(gen::beamPointCount(frame, b, k)));
      add(c.trusses, TrussResultRecordSize);
      add(c.walls, WallResultRecordSize);
    }
  }
  return at;
}

TEST(GeneratedFrame, CutAtEveryRecordBoundaryOrFlippedNeverCrashes) {
  gen::FrameShape shape = smallShape();
  shape.baysX = 1;
  shape.baysY = 1;
  shape.storeys = 2;
  shape.cases = 3;
  shape.combinations = 1;
  const gen::Frame frame = makeFrame(shape);
  TempFolder folder;
  for (bool eigen : {false, true}) {
    SCOPED_TRACE(eigen ? "PLE" : "PLT");
    const std::string path = folder.file(eigen ? "G.PLE" : "G.PLT");
    ASSERT_TRUE((eigen ? gen::writePle(path, frame) : gen::writePlt(path, frame)).ok);
    const Bytes good = readFile(path);
    const DataKind kind = eigen ? DataKind::EigenResult3D : DataKind::Result3D;
    ASSERT_TRUE(unpacksAndLoads(kind, good));
    auto cuts = generatedBoundaries(frame, eigen);
    ASSERT_EQ(cuts.back(), good.size());
    cuts.pop_back();
    for (std::size_t cut : cuts)
      EXPECT_FALSE(unpacksAndLoads(kind, Bytes(good.begin(), good.begin() + cut))) << cut;
    std::mt19937 rng(11);
    const std::size_t stride = std::max<std::size_t>(1, good.size() / 400);
    for (std::size_t at = 1; at < good.size(); at += stride) {
      Bytes bad = good;
      bad[at] ^= static_cast<unsigned char>(1u << (rng() % 8));
      unpacksAndLoads(kind, bad);
    }
  }
}

// Under a load along x the walls in the x-z plane and the columns of a
// storey carry its shear the same way, and so do those in the y-z plane
// under a load along y: as unpacked and read by the shear and
// moment pages (shear force 1 and moment 2 at end i), the walls show the
// signs of the storey's columns taken together (their shears vary across the
// plan where the walls off the centre line twist the storey).
TEST(GeneratedFrame, WallsReadWithTheSignsOfTheirStoreysColumns) {
  gen::FrameShape shape;
  shape.cases = 7; // G P Kx Ky Wx Wy S
  shape.combinations = 0;
  shape.numbering = gen::Numbering::Gaps;
  const gen::Frame frame = makeFrame(shape);
  SessionFixture fx;
  ASSERT_TRUE(gen::writePlt(fx.folder.file("G.PLT"), frame).ok);
  ASSERT_TRUE(UnpackResultDrawingFile(fx.session, fx.folder.file("G.PLT")).ok());
  ASSERT_TRUE(LoadModelFromWorkFiles(fx.session).ok);
  const ModelTables &m = fx.session.model;
  ResultStore &rs = fx.session.results;
  rs.startWindow(0);
  auto sign = [](double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; };
  for (int k : {3, 4, 5, 6}) { // Kx, Ky, Wx, Wy
    // The columns' shear and moment of the plane of the load: slots 2, 5
    // and 10 (Qy, Mz) along x, slots 3, 4 and 9 (Qz, My) along y.
    const int plane = k % 2 == 1 ? 0 : 1, q = 1 + plane, mi = 4 - plane, mj = 9 - plane;
    rs.WindowCaseIds[0] = std::to_string(k);
    ASSERT_TRUE(LoadStressResults(fx.session, 0).ok());
    for (int storey = 1; storey <= shape.storeys; ++storey) {
      SCOPED_TRACE(frame.cases[k - 1].name + " storey " + std::to_string(storey));
      double shear = 0, foot = 0, head = 0;
      for (int b = 1; b <= m.BeamCount; ++b) {
        const gen::Beam &beam = frame.beams[std::size_t(b - 1)];
        if (beam.role != gen::MemberRole::Column || beam.storey != storey) continue;
        const auto &f = rs.StressCache[0][std::size_t(b)].forces;
        shear += f[q], foot += f[mi], head += f[mj];
      }
      ASSERT_NE(sign(shear), 0);
      int walls = 0;
      for (int w = 1; w <= m.WallCount; ++w) {
        const gen::Wall &wall = frame.walls[std::size_t(w - 1)];
        if (wall.plane != plane || wall.storey != storey) continue;
        ++walls;
        const auto &f = rs.StressCache[0][std::size_t(m.BeamCount + m.TrussCount + w)].forces;
        EXPECT_EQ(sign(f[1]), sign(shear)) << "wall " << m.WallTable[w].number;
        EXPECT_EQ(sign(f[4]), sign(foot)) << "wall " << m.WallTable[w].number;
        EXPECT_EQ(sign(f[9]), sign(head)) << "wall " << m.WallTable[w].number;
      }
      EXPECT_GT(walls, 0);
    }
  }
}

} // namespace
} // namespace qora::data::test
