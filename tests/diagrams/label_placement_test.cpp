// Where the force diagrams put their value labels and arrows: shear labels
// and station arrows placed by hand, axial labels at the ends, the centre and
// the stations, the text anchors of plotter mode on the printed page, and
// wall panels in the moment and shear diagrams. A storey of a frame numbered
// by floor with gaps, seen in elevation (X = x, Y = z).
#include <algorithm>
#include <cmath>
#include <string>

#include "data/model_loader.h"
#include "data/result_loaders.h"
#include "data/unpack_result.h"
#include "engine/stroke_font.h"
#include "tests/data/fixture.h"
#include "tests/diagrams/diagram_fixture.h"
#include "tools/gen/frame_gen.h"

namespace diagrams_test {
namespace {

struct Pt {
  double x = 0, y = 0;
};

// Elements in the order of the element table: beams, then the wall panel.
enum Element { Column1101 = 1, Girder2101, Girder3105, Wall4107 };

class LabelPlacement : public DiagramFixture {
protected:
  void SetUp() override {
    const int n101 = node(101, 0, 0, 0, "111111");
    node(103, 7.2f, 0, 0, "111111"); // the far column's foot
    const int n201 = node(201, 0, 0, 3.6f), n203 = node(203, 7.2f, 0, 3.6f);
    const int n302 = node(302, 7.2f, 0, 6.9f), n305 = node(305, 0, 0, 6.9f);
    const int n105 = node(105, 9.6f, 0, 0, "111111"), n107 = node(107, 14.4f, 0, 0, "111111");
    const int n205 = node(205, 14.4f, 0, 3.6f), n207 = node(207, 9.6f, 0, 3.6f);
    beam(1101, n101, n201, "C1", "000", "000", {1, 0, 0});
    beam(2101, n201, n203, "G1");
    beam(3105, n302, n305, "G2"); // end i on the right
    wall(4107, {n105, n107, n205, n207}, "W18");
    ready();
    auto &axes = s.data.model.ElementAxisTable;
    axes[Column1101] = {1, 0, 0};
    axes[Girder2101] = axes[Girder3105] = {0, 0, 1};
    axes[Wall4107] = {1, 0, 0};
    for (auto *rec : {&s.MomentOutput[0], &s.ShearOutput[0], &s.AxialOutput[0]}) {
      rec->ListMode = 3;
      rec->ShowValues = 1;
    }
    s.AxialOutput[0].ListMode = 4;
    view().Moment.Order = view().Shear.Order = view().Axial.Order = LayerState::Pending;
  }

  Pt end(int element, bool j) const {
    const auto &m = s.data.model;
    const auto &row = m.ElementNodeTable[std::size_t(element)];
    const auto &n = m.NodeTable[std::size_t(j ? row[1] : row[0])];
    return {n.x, n.z};
  }
  Pt paper(Pt p) const {
    return {p.x * s.draw.PrintScale[1] + s.draw.PrintOffsetX,
            -p.y * s.draw.PrintScale[1] + s.draw.PrintOffsetY};
  }

  struct Label {
    std::string text;
    Pt at;
    int flags; // the platform's alignment flags
  };
  static void expectLabels(const std::vector<RecordedCall> &drawn,
                           const std::vector<Label> &expected) {
    ASSERT_EQ(drawn.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
      SCOPED_TRACE(expected[k].text);
      EXPECT_EQ(drawn[k].text, expected[k].text);
      EXPECT_NEAR(drawn[k].x1, expected[k].at.x, 1e-4);
      EXPECT_NEAR(drawn[k].y1, expected[k].at.y, 1e-4);
      EXPECT_EQ(drawn[k].align, textAlignFromFlags(expected[k].flags));
    }
  }

  // Stations of a girder 7.2 long: (position, first value, second value).
  struct Station {
    float at, first, second;
  };
  // Plotter mode on a page of 3 cm per drawing unit, the storey low enough
  // on the page for both floors.
  void plotter() {
    s.draw.PrintMode = 2;
    BuildStrokeFont(s.draw.strokeFont);
    s.draw.PrintScale[1] = 3;
    s.draw.PrintOffsetY = 25;
  }

  // A value label as the plotter writes it: the text, where it is anchored
  // on the page, the anchor code and the angle of its writing in degrees.
  struct Stroked {
    std::string text;
    Pt anchor; // page centimetres
    int code;
    double angle;
  };
  // Draws `renderer` on the printer with and without its values; the
  // strokes only the first drawing has are the labels' characters. Each is
  // given to the label whose text it lies in; every label's strokes must fill
  // the cell the stroke font puts the text in for its anchor: from its start
  // point the length of the text along the writing, and the capital height
  // one unit above the given point (anchors below the text) or one unit
  // below it (anchors above).
  void expectStrokedLabels(LayerRenderer renderer, ValueOutputOptions &record,
                           const std::vector<Stroked> &expected) {
    record.ShowValues = 0;
    const auto bare = lines(draw(renderer, DevicePrinter));
    record.ShowValues = 1;
    const auto all = lines(draw(renderer, DevicePrinter));
    printer.setBaseFont("ＭＳ ゴシック", 9);
    const double size = printer.textHeight("0"), u = size / 7;
    std::vector<RecordedCall> strokes;
    for (const RecordedCall &l : all) {
      const bool band = std::any_of(bare.begin(), bare.end(), [&](const RecordedCall &b) {
        return b.x1 == l.x1 && b.y1 == l.y1 && b.x2 == l.x2 && b.y2 == l.y2;
      });
      if (!band) strokes.push_back(l);
    }
    struct Cell {
      Pt start, along, up;
      double length;
      bool below;
      double aMin = 1e30, aMax = -1e30, uMin = 1e30, uMax = -1e30;
      int count = 0;
    };
    std::vector<Cell> cells;
    for (const Stroked &e : expected) {
      const double t = e.angle * 3.1415926 / 180, c = std::cos(t), sn = std::sin(t);
      const double n = double(e.text.size()), L = n * 4 * u + (n - 1) * 2 * u;
      const double x = e.anchor.x, y = e.anchor.y;
      Pt start{x, y};
      switch (e.code) {
      case 2:
        start = {x, y + size};
        break;
      case 3:
        start = {x - L, y};
        break;
      case 8:
        start = {x - L * c, y + L * sn};
        break;
      case 9:
        start = {x - L * c + sn * size, y + L * sn + c * size};
        break;
      case 10:
        start = {x - 0.5 * L * c, y + 0.5 * L * sn};
        break;
      default:
        break;
      }
      const bool below = e.code == 1 || e.code == 3 || e.code == 5 || e.code == 8 || e.code == 10;
      cells.push_back({start, {c, -sn}, {-sn, -c}, L, below});
    }
    auto frame = [](const Cell &k, double X, double Y) {
      const double dx = X - k.start.x, dy = Y - k.start.y;
      return Pt{dx * k.along.x + dy * k.along.y, dx * k.up.x + dy * k.up.y};
    };
    for (const RecordedCall &l : strokes) {
      // The label whose cell holds the stroke's middle, the nearest of them
      // when cells overlap.
      Cell *best = nullptr;
      double bestDistance = 1e30;
      for (Cell &k : cells) {
        const Pt m = frame(k, (l.x1 + l.x2) / 2, (l.y1 + l.y2) / 2);
        const double low = k.below ? u : -u, high = low + 7 * u, margin = 0.1 * u;
        if (m.x < -margin || m.x > k.length + margin || m.y < low - margin || m.y > high + margin)
          continue;
        const double d = std::hypot(m.x - k.length / 2, m.y - (low + high) / 2);
        if (d < bestDistance) bestDistance = d, best = &k;
      }
      ASSERT_NE(best, nullptr) << "a stroke outside every label at " << l.x1 << ", " << l.y1;
      for (auto [X, Y] : {Pt{l.x1, l.y1}, Pt{l.x2, l.y2}}) {
        const Pt p = frame(*best, X, Y);
        best->aMin = std::min(best->aMin, p.x), best->aMax = std::max(best->aMax, p.x);
        best->uMin = std::min(best->uMin, p.y), best->uMax = std::max(best->uMax, p.y);
      }
      ++best->count;
    }
    for (std::size_t k = 0; k < cells.size(); ++k) {
      const Cell &c = cells[k];
      SCOPED_TRACE(expected[k].text + " code " + std::to_string(expected[k].code));
      ASSERT_GT(c.count, 0);
      EXPECT_NEAR(c.aMin, 0, 1e-3);
      EXPECT_NEAR(c.aMax, c.length, 1e-3);
      EXPECT_NEAR(c.uMin, c.below ? u : -u, 1e-3);
      EXPECT_NEAR(c.uMax, c.below ? 8 * u : 6 * u, 1e-3);
    }
  }

  void stations(int element, int column, const std::vector<Station> &list) {
    points(element, int(list.size()));
    for (std::size_t k = 0; k < list.size(); ++k)
      point(element, int(k + 1), list[k].at, column, list[k].first, list[k].second);
  }
};

std::string fixed1(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.1f", v);
  return b;
}

// Hand-placed shear labels of a girder drawn from left to right and of one
// drawn from right to left: the end values an eighth in from each end, the
// j-end value at the centre, and per station its start value a tenth into
// the stretch (as stored at the first station, negated after it) and its end
// value a tenth before the station, aligned by the way the stretch runs.
TEST_F(LabelPlacement, ShearLabelsPlacedByHand) {
  setOption(data::ShearCharAutoDisp, 0);
  setOption(data::ShearCharPosiEnd, -1);
  setOption(data::ShearCharPosiCent, -1);
  setOption(data::ShearCharPosiSpot, -1);
  const float Qi = 31.5f, Qj = -19.5f;
  const std::vector<Station> list = {
      {1.8f, 31.5f, 22.5f}, {4.5f, -22.5f, 4.5f}, {6.3f, -4.5f, -19.5f}};
  struct Case {
    Element element;
    bool parallel;
  };
  for (const Case c : {Case{Girder2101, true}, Case{Girder2101, false}, Case{Girder3105, true}}) {
    SCOPED_TRACE(int(c.element));
    SCOPED_TRACE(c.parallel);
    for (int e : {int(Girder2101), int(Girder3105)}) {
      stress(e) = {};
      stress(e).element = e;
      points(e, 0);
    }
    force(c.element, 2, Qi);
    force(c.element, 7, Qj);
    stations(c.element, 2, list);
    setOption(data::ShearCharDirctPara, c.parallel ? -1 : 0);
    const Pt i = end(c.element, false), j = end(c.element, true);
    std::vector<Label> expected = {
        {fixed1(Qi), {i.x + (j.x - i.x) / 8, i.y}, 10},
        {fixed1(Qj), {j.x - (j.x - i.x) / 8, j.y}, 10},
        {fixed1(Qj), {(i.x + j.x) / 2, i.y}, c.parallel ? 14 : 10},
    };
    Pt R = i;
    for (std::size_t k = 0; k < list.size(); ++k) {
      const Pt S{i.x + (j.x - i.x) * list[k].at / 7.2, i.y};
      const double dx = 0.1 * std::fabs(S.x - R.x);
      const int flags = R.x > S.x ? 8 : 10;
      expected.push_back({fixed1(k == 0 ? list[k].first : -list[k].first), {R.x + dx, R.y}, flags});
      expected.push_back({fixed1(list[k].second), {S.x - dx, S.y}, flags});
      R = S;
    }
    expectLabels(texts(draw(LayerRenderer::ShearForceDiagram)), expected);
  }
}

// Station arrows of the shear, placed by hand: a stretch whose shear varies
// gets an arrow with one head a tenth in from each of its ends, a stretch of
// uniform shear one arrow with a half barb at each end halfway along it.
// Each arrow stands across the girder, centred on its value label, as long
// as the scaled force.
TEST_F(LabelPlacement, ShearStationArrowsAlongTheStretches) {
  setOption(data::ShearDrawArrow, -1);
  setOption(data::ShearCharAutoDisp, 0);
  setOption(data::ShearCharPosiSpot, -1);
  const std::vector<Station> list = {
      {1.8f, 31.5f, 22.5f}, {4.5f, 12.5f, -12.5f}, {6.3f, -4.5f, -19.5f}};
  const double scale = 0.01;
  for (Element element : {Girder2101, Girder3105}) {
    SCOPED_TRACE(int(element));
    for (int e : {int(Girder2101), int(Girder3105)}) {
      stress(e) = {};
      stress(e).element = e;
      points(e, 0);
    }
    force(element, 2, 31.5f);
    force(element, 7, -19.5f);
    stations(element, 2, list);
    const Pt i = end(element, false), j = end(element, true);
    const double toJ = j.x > i.x ? 1 : -1;
    struct Arrow {
      double value;
      Pt at;
      bool pair; // half barbs at both ends
    };
    std::vector<Arrow> expected;
    double prev = 0;
    for (const Station &st : list) {
      const Pt R{i.x + toJ * prev, i.y}, S{i.x + toJ * st.at, i.y};
      if (std::fabs(st.first + st.second) > 1e-6) {
        expected.push_back({st.first, {R.x + toJ * 0.1 * (st.at - prev), R.y}, false});
        expected.push_back({st.second, {S.x - toJ * 0.1 * (st.at - prev), S.y}, false});
      } else {
        expected.push_back({st.second, {R.x + toJ * 0.5 * (st.at - prev), R.y}, true});
      }
      prev = st.at;
    }
    const auto calls = draw(LayerRenderer::ShearForceArrows);
    const auto labels = texts(calls), strokes = lines(calls);
    ASSERT_EQ(labels.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
      const Arrow &a = expected[k];
      SCOPED_TRACE(a.value);
      EXPECT_EQ(labels[k].text, fixed1(a.value));
      EXPECT_NEAR(labels[k].x1, a.at.x, 1e-4);
      EXPECT_NEAR(labels[k].y1, a.at.y, 1e-4);
      // The shaft stands on the label, half the scaled force above and below.
      const double h = scale * std::fabs(a.value) / 2;
      const Pt top{a.at.x, a.at.y + h}, foot{a.at.x, a.at.y - h};
      auto touches = [](const RecordedCall &l, Pt p) {
        return (std::fabs(l.x1 - p.x) < 1e-4 && std::fabs(l.y1 - p.y) < 1e-4) ||
               (std::fabs(l.x2 - p.x) < 1e-4 && std::fabs(l.y2 - p.y) < 1e-4);
      };
      int shafts = 0, atTop = 0, atFoot = 0;
      for (const RecordedCall &l : strokes) {
        const bool t = touches(l, top), f = touches(l, foot);
        if (t && f)
          ++shafts;
        else if (t)
          ++atTop;
        else if (f)
          ++atFoot;
      }
      EXPECT_EQ(shafts, 1);
      // One head on top whatever the sign, or a barb at each end.
      EXPECT_EQ(atTop, a.pair ? 1 : 2);
      EXPECT_EQ(atFoot, a.pair ? 1 : 0);
    }
  }
}

// Axial band labels placed by hand on a girder drawn from left to right and
// on one drawn from right to left: the end values an eighth in from their
// ends, the j-end value at the centre, the station values a tenth into and
// before each stretch, each with the alignment of its place.
TEST_F(LabelPlacement, AxialLabelsPlacedByHand) {
  setOption(data::AxialCharAutoDisp, 0);
  setOption(data::AxialCharPosiEnd, -1);
  setOption(data::AxialCharPosiCent, -1);
  setOption(data::AxialCharPosiSpot, -1);
  const float Ni = 45.5f, Nj = -38.5f;
  const std::vector<Station> list = {{1.8f, 45.5f, -42.5f}, {4.5f, 42.5f, -38.5f}};
  struct Case {
    Element element;
    bool parallel;
  };
  for (const Case c : {Case{Girder2101, true}, Case{Girder2101, false}, Case{Girder3105, true},
                       Case{Girder3105, false}}) {
    SCOPED_TRACE(int(c.element));
    SCOPED_TRACE(c.parallel);
    for (int e : {int(Girder2101), int(Girder3105)}) {
      stress(e) = {};
      stress(e).element = e;
      points(e, 0);
    }
    force(c.element, 1, Ni);
    force(c.element, 6, Nj);
    stations(c.element, 1, list);
    setOption(data::AxialCharDirctPara, c.parallel ? -1 : 0);
    const Pt i = end(c.element, false), j = end(c.element, true);
    const bool rightward = i.x < j.x;
    std::vector<Label> expected = {
        {fixed1(-Ni), {i.x + (j.x - i.x) / 8, i.y}, rightward ? 10 : 8},
        {fixed1(Nj), {j.x - (j.x - i.x) / 8, j.y}, rightward ? 10 : 8},
        {fixed1(Nj), {(i.x + j.x) / 2, i.y}, c.parallel ? 14 : 8},
    };
    Pt R = i;
    for (const Station &st : list) {
      const Pt S{i.x + (j.x - i.x) * st.at / 7.2, i.y};
      const double dx = 0.1 * std::fabs(S.x - R.x);
      expected.push_back({fixed1(-st.first), {R.x + dx, R.y}, c.parallel ? 14 : 8});
      expected.push_back({fixed1(st.second), {S.x - dx, S.y}, c.parallel ? 14 : 8});
      R = S;
    }
    expectLabels(texts(draw(LayerRenderer::AxialForceDiagram)), expected);
    // The printer's own font takes the same alignments, but for the j-end
    // label of a girder drawn from right to left, which hangs from its point.
    expected[1].flags = rightward ? 10 : 0;
    const auto printed = texts(draw(LayerRenderer::AxialForceDiagram, DevicePrinter));
    ASSERT_EQ(printed.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
      EXPECT_EQ(printed[k].text, expected[k].text) << k;
      EXPECT_EQ(printed[k].align, textAlignFromFlags(expected[k].flags)) << k;
    }
  }
}

// Plotter mode writes the axial labels placed by hand with the anchor of
// their place: on a girder drawn from left to right the end labels end at
// their point, the centre and station labels are centred on it along the
// girder or start at it across the girder; on a girder drawn from right to
// left the end labels start at their point.
TEST_F(LabelPlacement, AxialLabelsOnThePlotterPage) {
  plotter();
  s.DecimalOptions[0][3] = -1;
  setOption(data::AxialCharAutoDisp, 0);
  setOption(data::AxialCharPosiEnd, -1);
  setOption(data::AxialCharPosiCent, -1);
  setOption(data::AxialCharPosiSpot, -1);
  force(Girder2101, 1, 46);
  force(Girder2101, 6, -38);
  stations(Girder2101, 1, {{1.8f, 46, -42}, {4.5f, 42, -38}});
  force(Girder3105, 1, -27);
  force(Girder3105, 6, 27);
  struct Case {
    bool parallel;
    int inner;    // the code of the centre and station labels
    double angle; // of their writing
  };
  for (const Case c : {Case{true, 10, 0}, Case{false, 1, 90}}) {
    SCOPED_TRACE(c.parallel);
    setOption(data::AxialCharDirctPara, c.parallel ? -1 : 0);
    const Pt i = end(Girder2101, false), j = end(Girder2101, true);
    std::vector<Stroked> expected = {
        {"-46", paper({i.x + (j.x - i.x) / 8, i.y}), 3, c.angle},
        {"-38", paper({j.x - (j.x - i.x) / 8, j.y}), 8, c.angle},
        {"-38", paper({(i.x + j.x) / 2, i.y}), c.inner, c.angle},
        {"-46", paper({i.x + 0.18, i.y}), c.inner, c.angle},
        {"-42", paper({i.x + 1.62, i.y}), c.inner, c.angle},
        {"-42", paper({i.x + 2.07, i.y}), c.inner, c.angle},
        {"-38", paper({i.x + 4.23, i.y}), c.inner, c.angle},
    };
    // Girder 3105 (end i on the right): a uniform force, one end label each.
    const Pt i2 = end(Girder3105, false), j2 = end(Girder3105, true);
    expected.push_back({"27", paper({i2.x + (j2.x - i2.x) / 8, i2.y}), 1, c.angle});
    expected.push_back({"27", paper({j2.x - (j2.x - i2.x) / 8, j2.y}), 1, c.angle});
    expected.push_back({"27", paper({(i2.x + j2.x) / 2, i2.y}), c.inner, c.angle});
    expectStrokedLabels(LayerRenderer::AxialForceDiagram, s.AxialOutput[0], expected);
  }
}

// Plotter mode writes the shear labels placed by hand: the end labels end
// at their point, the centre label is centred on it, the station labels end
// at their point on a girder drawn from left to right and start at it on a
// girder drawn from right to left, where the first label of a stretch lies
// outside it, right of its start.
TEST_F(LabelPlacement, ShearLabelsOnThePlotterPage) {
  plotter();
  s.DecimalOptions[0][2] = -1;
  setOption(data::ShearCharAutoDisp, 0);
  setOption(data::ShearCharPosiEnd, -1);
  setOption(data::ShearCharPosiCent, -1);
  setOption(data::ShearCharPosiSpot, -1);
  for (Element e : {Girder2101, Girder3105}) {
    force(e, 2, 45);
    force(e, 7, 38);
    stations(e, 2, {{1.8f, 45, 42}, {4.5f, -42, 38}});
  }
  struct Case {
    bool parallel;
    int centre;   // the code of the centre label
    double angle; // of the writing
  };
  for (const Case c : {Case{true, 10, 0}, Case{false, 8, 90}}) {
    SCOPED_TRACE(c.parallel);
    setOption(data::ShearCharDirctPara, c.parallel ? -1 : 0);
    std::vector<Stroked> expected;
    for (Element e : {Girder2101, Girder3105}) {
      const Pt i = end(e, false), j = end(e, true);
      const int station = i.x > j.x ? 1 : 8;
      expected.push_back({"45", paper({i.x + (j.x - i.x) / 8, i.y}), 8, c.angle});
      expected.push_back({"38", paper({j.x - (j.x - i.x) / 8, j.y}), 8, c.angle});
      expected.push_back({"38", paper({(i.x + j.x) / 2, i.y}), c.centre, c.angle});
      // A tenth of the stretch right of its start and left of its station,
      // whichever way the girder runs.
      const Pt s1{i.x + (j.x - i.x) * 1.8 / 7.2, i.y}, s2{i.x + (j.x - i.x) * 4.5 / 7.2, i.y};
      const double d1 = 0.1 * std::fabs(s1.x - i.x), d2 = 0.1 * std::fabs(s2.x - s1.x);
      expected.push_back({"45", paper({i.x + d1, i.y}), station, c.angle});
      expected.push_back({"42", paper({s1.x - d1, i.y}), station, c.angle});
      expected.push_back({"42", paper({s1.x + d2, i.y}), station, c.angle});
      expected.push_back({"38", paper({s2.x - d2, i.y}), station, c.angle});
    }
    expectStrokedLabels(LayerRenderer::ShearForceDiagram, s.ShearOutput[0], expected);
  }
}

// Plotter mode writes the moment labels with the anchor of their place and
// moves a column's labels off its line by the plotter shift, 0.8 of a
// stroke unit: the upper end's label hangs from its point to the right,
// the lower end's stands on it to the left. A girder's end labels start at
// or end at their point as the girder runs, its centre label is centred.
TEST_F(LabelPlacement, MomentLabelsOnThePlotterPage) {
  plotter();
  setOption(data::MomCharAutoDisp, -1);
  force(Column1101, 5, 42.5f);
  force(Column1101, 10, -38.5f);
  force(Column1101, 12, 2.5f);
  force(Girder2101, 5, -56.5f);
  force(Girder2101, 10, -63.5f);
  force(Girder2101, 12, 34.5f);
  force(Girder3105, 5, -28.5f);
  force(Girder3105, 10, -24.5f);
  force(Girder3105, 12, 26.5f);
  printer.setBaseFont("ＭＳ ゴシック", 9);
  const double shift = printer.textHeight("0") * 4 / 7 * 0.2;
  const Pt lower = end(Column1101, false), upper = end(Column1101, true);
  const Pt a = end(Girder2101, false), b = end(Girder2101, true);
  const Pt c = end(Girder3105, false), d = end(Girder3105, true);
  auto shifted = [](Pt p, double dx) { return Pt{p.x + dx, p.y}; };
  const std::vector<Stroked> expected = {
      {"-38.5", shifted(paper({lower.x, lower.y + 7.0 / 8 * (upper.y - lower.y)}), shift), 2, 0},
      {"42.5", shifted(paper({lower.x, lower.y + 1.0 / 8 * (upper.y - lower.y)}), -shift), 3, 0},
      {"-56.5", paper({a.x + (b.x - a.x) / 8, a.y}), 1, 0},
      {"-63.5", paper({b.x - (b.x - a.x) / 8, b.y}), 9, 0},
      {"34.5", paper({(a.x + b.x) / 2, a.y}), 10, 0},
      {"-28.5", paper({c.x + (d.x - c.x) / 8, c.y}), 9, 0},
      {"-24.5", paper({d.x - (d.x - c.x) / 8, d.y}), 1, 0},
      {"26.5", paper({(c.x + d.x) / 2, c.y}), 10, 0},
  };
  expectStrokedLabels(LayerRenderer::MomentDiagram, s.MomentOutput[0], expected);
}

// The forces of a first-storey shear wall in the x-z plane of a generated
// frame under the seismic load along x (case 3), as the program reads them
// from the drawing file, and the case's largest moment and shear.
struct GeneratedWall {
  data::MemberStressEntry forces;
  float largest = 0;
};
GeneratedWall generatedWall() {
  gen::FrameShape shape;
  shape.cases = 7; // G P Kx Ky Wx Wy S
  shape.combinations = 0;
  shape.numbering = gen::Numbering::Gaps;
  gen::Frame frame;
  EXPECT_TRUE(gen::buildFrame(shape, frame).ok);
  data::test::SessionFixture fx;
  EXPECT_TRUE(gen::writePlt(fx.folder.file("FRAME.PLT"), frame).ok);
  EXPECT_TRUE(data::UnpackResultDrawingFile(fx.session, fx.folder.file("FRAME.PLT")).ok());
  EXPECT_TRUE(data::LoadModelFromWorkFiles(fx.session).ok);
  auto &rs = fx.session.results;
  rs.startWindow(0);
  rs.WindowCaseIds[0] = "3";
  EXPECT_TRUE(data::LoadStressResults(fx.session, 0).ok());
  const auto &m = fx.session.model;
  GeneratedWall out;
  for (std::size_t w = 0; w < frame.walls.size(); ++w) {
    if (frame.walls[w].storey != 1 || frame.walls[w].plane != 0) continue;
    out.forces = rs.StressCache[0][std::size_t(m.BeamCount + m.TrussCount) + w + 1];
    break;
  }
  out.largest = std::max(rs.caseMaxMoment(3), rs.caseMaxShear(3));
  return out;
}

// A shear wall under a lateral load, seen in its plane: its moment curve
// (the second direction only, walls have no first) and its shear band (the
// first direction only) stand on the wall's centre line, offset along the
// wall's in-plane axis to the side of their sign. The forces are those of a
// generated frame's wall; the wall also carries values of the other
// direction, which neither diagram may draw.
TEST_F(LabelPlacement, WallPanelsInTheMomentAndShearDiagrams) {
  s.MomentOutput[0].ShowValues = s.ShearOutput[0].ShowValues = 0;
  const GeneratedWall generated = generatedWall();
  ASSERT_GT(generated.largest, 0);
  stress(Wall4107).forces = generated.forces.forces;
  // The case's largest values set the scale of both diagrams.
  s.data.results.CaseMaxMoment[1] = s.data.results.CaseMaxShear[1] = generated.largest;
  // Moment and shear across the wall, which the file does not hold.
  force(Wall4107, 4, 15.5f);
  force(Wall4107, 9, -15.5f);
  force(Wall4107, 11, 5.5f);
  force(Wall4107, 3, 11.5f);
  force(Wall4107, 8, -11.5f);
  const double scale = 0.5 * 0.1 * 20 / generated.largest;
  const double line = 12.0, top = 3.6; // the centre line x = 12, z 0 to 3.6
  // Scaled ordinates along +x: the moment A' = s A, B' = -s B, C' = -s C;
  // the shear A = s Qi, B = -s Qj.
  const auto &f = stress(Wall4107).forces;
  const double A = scale * f[4], B = -scale * f[9], C = -scale * f[11];
  const double Qi = scale * f[1], Qj = -scale * f[6];
  // Double curvature: the foot on the side the load comes from (-x), the
  // head on the other, zero at mid-height; a uniform shear band along the
  // load, as the columns' is.
  ASSERT_GT(std::fabs(A), 0.05);
  EXPECT_LT(A, 0);
  EXPECT_NEAR(B, -A, 1e-4);
  EXPECT_NEAR(C, 0, 1e-6);
  EXPECT_NEAR(Qi, Qj, 1e-4);
  ASSERT_GT(Qi, 0.05);
  struct Case {
    const char *what;
    LayerRenderer renderer;
    std::int16_t listMode;
    bool listed; // the wall named in the wall list
    bool drawn;
  };
  const Case cases[] = {
      {"moment, every member", LayerRenderer::MomentDiagram, 4, false, true},
      {"moment, by the view", LayerRenderer::MomentDiagram, 3, false, true},
      {"moment, listed", LayerRenderer::MomentDiagram, 2, true, true},
      {"moment, not listed", LayerRenderer::MomentDiagram, 2, false, false},
      {"shear, by the view", LayerRenderer::ShearForceDiagram, 3, false, true},
      {"shear, listed", LayerRenderer::ShearForceDiagram, 2, true, true},
      {"shear, not listed", LayerRenderer::ShearForceDiagram, 2, false, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    const bool moment = c.renderer == LayerRenderer::MomentDiagram;
    auto &layer = moment ? view().Moment : view().Shear;
    (moment ? s.MomentOutput[0] : s.ShearOutput[0]).ListMode = c.listMode;
    layer.Lists = {};
    if (c.listed) layer.Lists[2][0] = 4107;
    const auto drawn = lines(draw(c.renderer));
    if (!c.drawn) {
      EXPECT_TRUE(drawn.empty());
      continue;
    }
    // One curve: from the foot of the centre line out to the curve, along
    // it and back to the head of the centre line.
    std::vector<Pt> curve;
    for (const RecordedCall &l : drawn)
      curve.push_back({l.x1, l.y1});
    if (!drawn.empty()) curve.push_back({drawn.back().x2, drawn.back().y2});
    // Both are straight: the moment's centre lies on the line between its
    // ends, so it is drawn from the two ends alone.
    ASSERT_EQ(curve.size(), 4u);
    EXPECT_NEAR(curve.front().x, line, 1e-4);
    EXPECT_NEAR(curve.front().y, 0, 1e-4);
    EXPECT_NEAR(curve.back().x, line, 1e-4);
    EXPECT_NEAR(curve.back().y, top, 1e-4);
    const double foot = moment ? A : Qi, head = moment ? B : Qj;
    EXPECT_NEAR(curve[1].x, line + foot, 1e-4);
    EXPECT_NEAR(curve[1].y, 0, 1e-4);
    EXPECT_NEAR(curve[2].x, line + head, 1e-4);
    EXPECT_NEAR(curve[2].y, top, 1e-4);
    // The moment crosses the centre line at mid-height, from the foot on
    // the side the load comes from; the shear band keeps to the other side,
    // where the storey's columns draw theirs (their first shear, along +x,
    // is the storey shear's).
    if (moment) {
      EXPECT_LT(curve[1].x, line);
      EXPECT_GT(curve[2].x, line);
      const double crossing = top * (line - curve[1].x) / (curve[2].x - curve[1].x);
      EXPECT_NEAR(crossing, top / 2, 1e-4);
    } else {
      EXPECT_GT(curve[1].x, line);
      EXPECT_GT(curve[2].x, line);
    }
  }
}

} // namespace
} // namespace diagrams_test
