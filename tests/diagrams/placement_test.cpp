// Where the result diagrams of a generated frame are drawn: the frame is
// numbered from 1, by floor from 101 and by floor with gaps, written as a
// drawing file, unpacked
// and loaded by the program's own code, and each diagram is drawn through
// the dispatcher on a recording surface. The strokes and labels are checked
// against the frame's own positions and results: the moment curve on the
// tension side, reaction arrows pointing with the force, shear arrows at
// the girders' stations, and each value label beside its node.
#include <QApplication>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

#include "data/result_loaders.h"
#include "diagrams/diagram_layers.h"
#include "engine/projection.h"
#include "engine/recording_surface.h"
#include "engine/redraw.h"
#include "tests/diagrams/result_window.h"
#include "tools/gen/frame_gen.h"
#include "tools/qora-render/render_session.h"

namespace {

namespace fs = std::filesystem;
using namespace qora;
using namespace qora::engine;
using Kind = RecordedCall::Kind;

QApplication &app() {
  static int argc = 1;
  static char name[] = "test_diagrams_placement";
  static char *argv[] = {name, nullptr};
  static QApplication application(argc, argv);
  return application;
}

struct Point {
  double x, y;
};

// The frame numbered from 1, by floor from 101 and by floor with gaps: one
// test serves all three.
class Placement : public ::testing::TestWithParam<gen::Numbering> {
protected:
  void SetUp() override {
    app();
    folder_ = fs::temp_directory_path() / ("qora_diagram_placement_" + std::to_string(::getpid()) +
                                           "_" + std::to_string(int(GetParam())));
    fs::create_directories(folder_);
    gen::FrameShape shape;
    shape.baysX = 2, shape.baysY = 1, shape.storeys = 2;
    shape.beamPoints = 5;
    shape.coreWalls = false;
    shape.numbering = GetParam();
    ASSERT_TRUE(gen::buildFrame(shape, frame_).ok);
    ASSERT_TRUE(gen::writePlt((folder_ / "FRAME.PLT").string(), frame_).ok);
  }
  void TearDown() override { fs::remove_all(folder_); }

  using View = diagrams_test::ResultView;

  // Opens the frame, in the first window's view, the x-z elevation seen from
  // -y (Front) or the y-z elevation seen from +x (Side), loads case `caseNumber`, lets `setUp`
  // switch a layer on and records the drawing. `at` then gives a model point's drawing position.
  std::vector<RecordedCall> draw(int caseNumber, View view,
                                 const std::function<void(Session &)> &setUp) {
    render::RenderSession r;
    Session &s =
        diagrams_test::OpenResultWindow(r, (folder_ / "FRAME.PLT").string(), view, caseNumber);
    const WindowView &v = s.WindowViews[0];
    setUp(s);
    RecordingSurface recording(900, 600, 15);
    s.draw.screen = &recording;
    s.ViewDirty = 1;
    RefreshView(s);
    view_ = v;
    s.draw.screen = r.screen.get();
    return recording.calls();
  }

  Point at(const gen::Node &n) const {
    float X = 0, Y = 0;
    ProjectPoint(view_, float(n.x), float(n.y), float(n.z), X, Y);
    return {X, Y};
  }

  static std::vector<RecordedCall> of(const std::vector<RecordedCall> &calls, Kind kind,
                                      Colour colour) {
    std::vector<RecordedCall> out;
    for (const RecordedCall &c : calls)
      if (c.kind == kind && (kind == Kind::Text || c.colour == colour)) out.push_back(c);
    return out;
  }

  fs::path folder_;
  gen::Frame frame_;
  WindowView view_;
};

TEST_P(Placement, MomentCurveLiesOnTheTensionSide) {
  const double h = frame_.shape.storeyHeight, span = frame_.shape.spanX;
  Colour colour = 0;
  const auto setUp = [&](Session &s) {
    s.MomentOutput[0].ListMode = 3;
    s.MomentOutput[0].ShowValues = 0;
    s.WindowViews[0].Moment.Order = LayerState::Pending;
    colour = Colour(s.data.settings.MomentStyle.Color);
  };
  {
    // Gravity (case 1): the first-floor girders (z = h) sag; around midspan
    // every point of their curve lies below them, on the tension side.
    SCOPED_TRACE("gravity");
    const auto calls = draw(1, View::Front, setUp);
    const auto lines = of(calls, Kind::Line, colour);
    int points = 0;
    for (const RecordedCall &l : lines)
      for (auto [x, y] : {Point{l.x1, l.y1}, Point{l.x2, l.y2}})
        if (x > 0.3 * span && x < 0.7 * span && std::fabs(y - h) > 1e-3 &&
            std::fabs(y - h) < 0.4 * h) {
          ++points;
          EXPECT_LT(y, h) << "at x = " << x;
        }
    EXPECT_GE(points, 4); // both frames along y, three points each
  }
  // Seismic along +x (case 3) in the front elevation, the moment Mz of the
  // columns; along +y (case 4) in the side elevation, their My. A column of
  // storey 1 bends in double curvature: tension at its foot on the side the
  // load comes from, at its head on the other, so its curve runs from that
  // side of the foot across to the far side of the head.
  struct Lateral {
    const char *what;
    int caseNumber;
    View view;
    double x, y;         // the column's plan position
    double fromX, fromY; // a step towards the side the load comes from
  };
  const Lateral laterals[] = {
      {"seismic +x, front", 3, View::Front, span, 0, -1, 0},
      {"seismic +y, side", 4, View::Side, 0, 0, 0, -1},
  };
  for (const Lateral &c : laterals) {
    SCOPED_TRACE(c.what);
    const auto calls = draw(c.caseNumber, c.view, setUp);
    const auto lines = of(calls, Kind::Line, colour);
    gen::Node foot, upwind;
    foot.x = c.x, foot.y = c.y;
    upwind.x = c.x + c.fromX, upwind.y = c.y + c.fromY;
    const double line = at(foot).x, towardsLoad = at(upwind).x - line;
    ASSERT_GT(std::fabs(towardsLoad), 0.5);
    int curves = 0;
    for (const RecordedCall &l : lines) {
      const bool spansStorey = (std::fabs(l.y1) < 1e-3 && std::fabs(l.y2 - h) < 1e-3) ||
                               (std::fabs(l.y2) < 1e-3 && std::fabs(l.y1 - h) < 1e-3);
      const bool nearColumn = std::fabs(l.x1 - line) < 1.5 && std::fabs(l.x2 - line) < 1.5;
      if (!spansStorey || !nearColumn || (l.x1 == line && l.x2 == line)) continue;
      ++curves;
      const double footX = l.y1 < l.y2 ? l.x1 : l.x2, headX = l.y1 < l.y2 ? l.x2 : l.x1;
      EXPECT_GT((footX - line) * towardsLoad, 0.0) << footX;
      EXPECT_LT((headX - line) * towardsLoad, 0.0) << headX;
    }
    EXPECT_GE(curves, 2); // the columns behind it in the view draw alike
  }
}

TEST_P(Placement, ReactionArrowsFollowTheForceAndLabelsSitAtTheirNode) {
  Colour colour = 0;
  std::vector<const gen::Node *> supports;
  for (const gen::Node &n : frame_.nodes)
    if (n.support != 0) supports.push_back(&n);
  ASSERT_EQ(supports.size(), 6u);
  // Numbered by floor there is no node 1.
  EXPECT_EQ(supports.front()->number, GetParam() == gen::Numbering::Sequential ? 1 : 101);
  int pulls = 0, pushes = 0;
  for (int caseNumber : {1, 3}) {
    SCOPED_TRACE(caseNumber);
    const auto calls = draw(caseNumber, View::First, [&](Session &s) {
      auto &layer = s.WindowViews[0].Reactions;
      layer.Order = LayerState::Pending;
      // The supported nodes by their numbers, the first to the last.
      layer.From = supports.front()->number;
      layer.To = supports.back()->number;
      layer.Directions = {0, 0, 1, 0, 0, 0};
      layer.ShowValues = 1;
      colour = Colour(s.data.settings.SupportReactionStyle.Color);
    });
    const gen::CaseResults results = gen::caseResults(frame_, caseNumber);
    const auto lines = of(calls, Kind::Line, colour);
    const auto labels = of(calls, Kind::Text, 0);
    for (const gen::Node *n : supports) {
      SCOPED_TRACE(n->number);
      const std::size_t index = std::size_t(n - frame_.nodes.data());
      const double fz = results.reaction[index][2];
      const Point p = at(*n);
      // The arrow's shaft runs up through the node to its head when the
      // support pushes up, down from the node when it pulls; the shaft is
      // the stroke standing on the node's vertical that reaches below it.
      const RecordedCall *shaft = nullptr;
      for (const RecordedCall &l : lines)
        if (std::fabs(l.x1 - p.x) < 1e-4 && std::fabs(l.x2 - p.x) < 1e-4 &&
            std::min(l.y1, l.y2) < p.y && std::max(l.y1, l.y2) > p.y - 0.1) {
          shaft = &l;
          break;
        }
      ASSERT_NE(shaft, nullptr);
      EXPECT_EQ(shaft->y2 > shaft->y1, fz > 0) << fz;
      ++(fz > 0 ? pushes : pulls);
      // Its value label is the nearest label to this node and reads the force.
      const RecordedCall *label = nullptr;
      double best = 1e30;
      for (const RecordedCall &t : labels) {
        char *end = nullptr;
        std::strtod(t.text.c_str(), &end);
        if (end == t.text.c_str()) continue; // the legend
        const double d = std::hypot(t.x1 - p.x, t.y1 - p.y);
        if (d < best) best = d, label = &t;
      }
      ASSERT_NE(label, nullptr);
      EXPECT_NEAR(std::strtod(label->text.c_str(), nullptr), fz, 0.051);
      for (const gen::Node *other : supports)
        if (other != n) {
          const Point q = at(*other);
          EXPECT_LT(best, std::hypot(label->x1 - q.x, label->y1 - q.y)) << other->number;
        }
    }
  }
  // Gravity pushes every support up; the seismic case lifts the windward ones.
  EXPECT_GT(pulls, 0);
  EXPECT_GT(pushes, pulls);
}

// Gravity (case 1) on the first-floor girders: the shear changes sign at
// midspan, so its band lies on one side of the girder near end i and on the
// other near end j, and its size grows towards the supports.
TEST_P(Placement, ShearBandChangesSideAlongASaggingGirder) {
  const double h = frame_.shape.storeyHeight, span = frame_.shape.spanX;
  Colour colour = 0;
  const auto calls = draw(1, View::Front, [&](Session &s) {
    s.ShearOutput[0].ListMode = 2;
    s.ShearOutput[0].ShowValues = 0;
    auto &layer = s.WindowViews[0].Shear;
    layer.Lists = {};
    layer.Lists[0][0] = layer.Lists[1][0] = AllItems;
    layer.Order = LayerState::Pending;
    colour = Colour(s.data.settings.ShearForceStyle.Color);
  });
  const auto lines = of(calls, Kind::Line, colour);
  // Offsets of the band from the girder (z = h) near each end, away from
  // the columns' own bands.
  double nearI = 0, nearJ = 0, nearMid = 0;
  for (const RecordedCall &l : lines)
    for (auto [x, y] : {Point{l.x1, l.y1}, Point{l.x2, l.y2}}) {
      const double off = y - h;
      if (std::fabs(off) > 0.4 * h) continue;
      if (x > 0.1 * span && x < 0.25 * span && std::fabs(off) > std::fabs(nearI)) nearI = off;
      if (x > 0.75 * span && x < 0.9 * span && std::fabs(off) > std::fabs(nearJ)) nearJ = off;
      if (x > 0.45 * span && x < 0.55 * span && std::fabs(off) > std::fabs(nearMid)) nearMid = off;
    }
  EXPECT_NE(nearI, 0.0);
  EXPECT_NE(nearJ, 0.0);
  EXPECT_LT(nearI * nearJ, 0.0) << nearI << " " << nearJ; // opposite sides
  EXPECT_LT(std::fabs(nearMid), std::fabs(nearI) / 2);    // small at midspan
}

// Gravity (case 1): the columns are in compression, the same force from
// end to end; each column's one label sits beside its middle, nearer to it
// than to any other column, and reads its force with its sign.
TEST_P(Placement, AxialLabelsReadTheColumnForceWithItsSign) {
  const gen::CaseResults results = gen::caseResults(frame_, 1);
  const auto calls = draw(1, View::First, [](Session &s) {
    s.AxialOutput[0].ListMode = 4;
    s.AxialOutput[0].ShowValues = 1;
    s.WindowViews[0].Axial.Order = LayerState::Pending;
  });
  std::vector<RecordedCall> labels;
  for (const RecordedCall &t : of(calls, Kind::Text, 0)) {
    char *end = nullptr;
    std::strtod(t.text.c_str(), &end);
    if (end != t.text.c_str()) labels.push_back(t);
  }
  struct Column {
    std::int32_t number;
    Point middle;
    double force;
  };
  std::vector<Column> columns;
  for (std::size_t b = 0; b < frame_.beams.size(); ++b) {
    const gen::Beam &beam = frame_.beams[b];
    if (beam.role != gen::MemberRole::Column) continue;
    const Point pi = at(frame_.nodes[std::size_t(beam.nodeI - 1)]);
    const Point pj = at(frame_.nodes[std::size_t(beam.nodeJ - 1)]);
    columns.push_back(
        {beam.number, {(pi.x + pj.x) / 2, (pi.y + pj.y) / 2}, results.beams[b].axial});
  }
  ASSERT_EQ(columns.size(), 12u);
  ASSERT_EQ(labels.size(), columns.size());
  for (const Column &c : columns) {
    SCOPED_TRACE(c.number);
    EXPECT_LT(c.force, 0.0);
    const RecordedCall *label = nullptr;
    double best = 1e30;
    for (const RecordedCall &t : labels)
      if (const double d = std::hypot(t.x1 - c.middle.x, t.y1 - c.middle.y); d < best)
        best = d, label = &t;
    EXPECT_NEAR(std::strtod(label->text.c_str(), nullptr), c.force, 0.051) << label->text;
    for (const Column &other : columns)
      if (other.number != c.number) {
        EXPECT_LT(best, std::hypot(label->x1 - other.middle.x, label->y1 - other.middle.y))
            << other.number;
      }
  }
}

// Gravity (case 1), shear arrows at the girders' stations: every stretch
// between two stations of a girder along x carries a varying shear, so it
// gets two arrows, one a tenth of the stretch in from each of its ends, each
// standing across the girder with its head on top and centred on its label,
// which reads the stored shear there. Their lengths follow the force.
TEST_P(Placement, ShearStationArrowsStandAtTheirStretches) {
  const gen::CaseResults results = gen::caseResults(frame_, 1);
  Colour colour = 0;
  const auto calls = draw(1, View::Front, [&](Session &s) {
    auto &opt = s.data.settings.StressLabelOptions;
    opt[data::ShearDrawArrow] = data::SettingTrue;
    opt[data::ShearCharAutoDisp] = 0;
    opt[data::ShearCharPosiEnd] = opt[data::ShearCharPosiCent] = 0;
    opt[data::ShearCharPosiSpot] = data::SettingTrue;
    s.ShearOutput[0].ListMode = 3;
    s.ShearOutput[0].ShowValues = 1;
    s.WindowViews[0].Shear.Order = LayerState::Pending;
    colour = Colour(s.data.settings.ShearForceStyle.Color);
  });
  const auto strokes = of(calls, Kind::Line, colour);
  std::vector<RecordedCall> labels;
  for (const RecordedCall &t : of(calls, Kind::Text, 0)) {
    char *end = nullptr;
    std::strtod(t.text.c_str(), &end);
    if (end != t.text.c_str()) labels.push_back(t);
  }
  auto fixed = [](double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.1f", v);
    return std::string(b);
  };
  int girders = 0, arrows = 0;
  double ratio = 0; // half the shaft per unit of force, the same for all
  for (std::size_t b = 0; b < frame_.beams.size(); ++b) {
    const gen::Beam &beam = frame_.beams[b];
    if (beam.role != gen::MemberRole::GirderX) continue;
    SCOPED_TRACE(beam.number);
    ++girders;
    const Point pi = at(frame_.nodes[std::size_t(beam.nodeI - 1)]);
    const Point pj = at(frame_.nodes[std::size_t(beam.nodeJ - 1)]);
    const double toJ = pj.x > pi.x ? 1 : -1, L = beam.length;
    // The bending that carries the gravity load.
    const gen::MemberForces &m = results.beams[b];
    const auto &c = std::fabs(m.m1[2]) > std::fabs(m.m2[2]) ? m.m1 : m.m2;
    auto V = [&](double x) { return c[1] + 2 * c[2] * x; };
    const int n = gen::beamPointCount(frame_, int(b + 1), 1);
    ASSERT_GE(n, 2);
    double prev = 0;
    for (int k = 1; k <= n; ++k) {
      const double d = k * L / (n + 1);
      struct Expected {
        double value, x;
      };
      // The stretch's start value as stored (negated shear) a tenth in from
      // its start, its end value a tenth before the station.
      for (const Expected e : {Expected{-V(prev), pi.x + toJ * (prev + 0.1 * (d - prev))},
                               Expected{V(d), pi.x + toJ * (d - 0.1 * (d - prev))}}) {
        SCOPED_TRACE(e.x);
        const RecordedCall *label = nullptr;
        for (const RecordedCall &t : labels)
          if (std::fabs(t.x1 - e.x) < 1e-3 && std::fabs(t.y1 - pi.y) < 1e-3) label = &t;
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text, fixed(e.value));
        // The shaft: the vertical stroke centred on the label; the head's
        // two strokes meet at its top end. The frame behind draws the same
        // arrow on top of it.
        const RecordedCall *shaft = nullptr;
        int shafts = 0;
        for (const RecordedCall &l : strokes)
          if (std::fabs(l.x1 - e.x) < 1e-4 && std::fabs(l.x2 - e.x) < 1e-4 &&
              std::fabs((l.y1 + l.y2) / 2 - pi.y) < 1e-4 && std::fabs(l.y1 - l.y2) > 1e-6)
            shaft = &l, ++shafts;
        ASSERT_NE(shaft, nullptr);
        const double top = std::max(shaft->y1, shaft->y2), half = top - pi.y;
        int heads = 0;
        for (const RecordedCall &l : strokes) {
          const bool vertical = std::fabs(l.x1 - l.x2) < 1e-6;
          if (!vertical && ((std::fabs(l.x1 - e.x) < 1e-4 && std::fabs(l.y1 - top) < 1e-4) ||
                            (std::fabs(l.x2 - e.x) < 1e-4 && std::fabs(l.y2 - top) < 1e-4)))
            ++heads;
        }
        EXPECT_EQ(heads, 2 * shafts);
        if (ratio == 0) ratio = half / std::fabs(e.value);
        EXPECT_NEAR(half, ratio * std::fabs(e.value), 1e-4);
        ++arrows;
      }
      prev = d;
    }
  }
  EXPECT_EQ(girders, 8); // two bays, two frames, two floors
  EXPECT_EQ(std::size_t(arrows), labels.size());
  EXPECT_GT(ratio, 0.0);
}

INSTANTIATE_TEST_SUITE_P(Numberings, Placement,
                         ::testing::Values(gen::Numbering::Sequential, gen::Numbering::ByFloor,
                                           gen::Numbering::Gaps),
                         [](const ::testing::TestParamInfo<gen::Numbering> &info) {
                           switch (info.param) {
                           case gen::Numbering::Sequential:
                             return std::string("FromOne");
                           case gen::Numbering::ByFloor:
                             return std::string("ByFloor");
                           default:
                             return std::string("WithGaps");
                           }
                         });

} // namespace
