#pragma once
// A small frame of a static result in one window, seen in elevation
// (drawing X = model x, Y = model z) unless told otherwise, with a stress,
// displacement and reaction cache for case 1 and the diagram renderers
// registered. Drawn on recording surfaces.
#include "diagrams/diagram_layers.h"
#include "tests/layers/layer_fixture.h"
#include "tests/support/result_caches.h"

namespace diagrams_test {

using namespace layers_test;

class DiagramFixture : public FrameFixture {
protected:
  DiagramFixture() {
    s.data.dataKind = data::DataKind::Result3D;
    qora::diagrams::RegisterStressLayers(s.layers);
    qora::diagrams::RegisterResultLayers(s.layers);
    auto &st = s.data.settings;
    st.MomentStyle = {0x0000C0, "ＭＳ ゴシック", 9, 0, 0, 0, 0};
    st.ShearForceStyle = {0x00C000, "ＭＳ ゴシック", 9, 0, 0, 0, 0};
    st.AxialForceStyle = {0xC00000, "ＭＳ ゴシック", 9, 0, 0, 0, 0};
    st.DisplacementStyle = {0x00C0C0, "ＭＳ ゴシック", 9, 0, 0, 0, 0};
    st.SupportReactionStyle = {0xC000C0, "ＭＳ ゴシック", 9, 0, 0, 0, 0};
    st.EigenVectorColor = 0x808080;
    st.DeformationLineType = 2;
    st.StressLabelOptions.fill(0);
    s.draw.PrintScale[1] = 1.0f; // one paper centimetre per drawing unit
  }

  // Model, window and caches for case 1; case maxima give the scale
  // 0.5 * |0.1 * 20 / max| on the 20-unit-high screen.
  void ready(bool elevation = true, float maxMoment = 100, float maxShear = 100,
             float maxAxial = 100, float maxDisplacement = 1) {
    finish(elevation);
    auto &r = s.data.results;
    r.resetCases(1);
    r.CaseMaxMoment[1] = maxMoment;
    r.CaseMaxShear[1] = maxShear;
    r.CaseMaxAxial[1] = maxAxial;
    r.CaseMaxDisplacement[1] = maxDisplacement;
    const auto &m = s.data.model;
    r.MemberPointCounts[1].assign(std::size_t(m.MemberTotal) + 1, 0);
    qora::test_support::sizeWindowCaches(r, 0, m.NodeCount, m.MemberTotal);
    r.WindowCaseFileNumbers[0] = 1;
    for (int e = 1; e <= m.MemberTotal; ++e)
      r.StressCache[0][e].element = e;
    s.DecimalOptions[0] = {3, 1, 1, 1, 1, 0};
  }

  data::MemberStressEntry &stress(int element) { return s.data.results.StressCache[0][element]; }
  // Value n of the stored layout: 1..12 end and centre forces.
  void force(int element, int n, float v) { stress(element).forces[std::size_t(n - 1)] = v; }
  // Intermediate point k (1..21): position and the two groups' columns.
  void point(int element, int k, float position, int column, float first, float second) {
    auto &row = stress(element).points[std::size_t(k - 1)];
    row[0] = position;
    row[std::size_t(column)] = first;
    row[std::size_t(column + 5)] = second;
  }
  void points(int element, int count) {
    s.data.results.MemberPointCounts[1][std::size_t(element)] = std::int16_t(count);
  }
  void setOption(data::StressLabelOption o, std::int16_t v) {
    s.data.settings.StressLabelOptions[std::size_t(o)] = v;
  }

  static std::vector<RecordedCall> texts(const std::vector<RecordedCall> &calls) {
    return only(calls, Kind::Text);
  }
  static std::vector<RecordedCall> lines(const std::vector<RecordedCall> &calls) {
    return only(calls, Kind::Line);
  }
};

} // namespace diagrams_test
