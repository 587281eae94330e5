#pragma once
// The first window of a generated result frame as the diagram picture tests
// draw it: opened by the program's own code, seen in the first window's view
// or in an elevation, with a case's results read into the window.
#include <gtest/gtest.h>
#include <string>

#include "data/result_loaders.h"
#include "diagrams/diagram_layers.h"
#include "engine/session.h"
#include "tools/qora-render/render_session.h"

namespace diagrams_test {

// The first window's view, the x-z plane seen from -y (Front) or the y-z
// plane seen from +x (Side).
enum class ResultView { First, Front, Side };

// Opens `plt` in `r`'s first window (900 x 600) seen as `view`, with the
// stress and result layers registered, the frame layer to be drawn, case
// `caseNumber`'s stresses, displacements and reactions read and three
// decimals for the values.
inline qora::engine::Session &OpenResultWindow(qora::render::RenderSession &r,
                                               const std::string &plt, ResultView view,
                                               int caseNumber) {
  using namespace qora;
  std::string error;
  EXPECT_TRUE(render::OpenDataSet(r, plt, error)) << error;
  EXPECT_TRUE(render::OpenFirstWindow(r, 900, 600, false));
  engine::Session &s = r.session;
  diagrams::RegisterStressLayers(s.layers);
  diagrams::RegisterResultLayers(s.layers);
  engine::WindowView &v = s.WindowViews[0];
  if (view == ResultView::Front) {
    v.Eye = {0, -1, 0};
    v.ViewSinCos = {0, 1, 0, 1, 0, 1};
  } else if (view == ResultView::Side) {
    v.Eye = {1, 0, 0};
    v.ViewSinCos = {0, 1, 1, 0, 0, 1};
  }
  v.FrameDrawing.Order = engine::LayerState::Pending;
  s.data.results.WindowCaseIds[0] = std::to_string(caseNumber) + std::string(4, ' ');
  EXPECT_TRUE(data::LoadStressResults(s.data, 0).ok());
  EXPECT_TRUE(data::ReadNodeDisplacements(s.data, 0).ok());
  EXPECT_TRUE(data::ReadSupportReactions(s.data, 0).ok());
  s.DecimalOptions[0] = {3, 1, 1, 1, 1, 0};
  return s;
}

} // namespace diagrams_test
