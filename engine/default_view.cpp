#include "engine/default_view.h"

#include <cmath>

#include "engine/session.h"

namespace qora::engine {

void SetDefaultView(Session &s, int slot) {
  const auto w = std::size_t(slot);
  WindowView &v = s.WindowViews.at(w);
  ClearLayerWords(v);
  const auto &bb = s.data.model.NodeBoundingBox;
  for (std::size_t i = 0; i < 6; ++i)
    v.FrameDrawing.RangeBox[i] = bb[i];
  const float a = float(std::atan(1.0 / std::sqrt(2.0)));
  v.Projection = 0;
  v.ViewSinCos = {
      float(std::sin(double(a))), float(std::cos(double(a))), -0.707107f, 0.707107f, 0.0f, 1.0f};
  v.Eye = {1.0f, -1.0f, 0.9902427f};
  if (w < s.ViewAngles.size()) {
    auto &va = s.ViewAngles[w];
    va[0] = float(double(a) * 180 / 3.14159);
    va[1] = 315;
    va[3] = float(double(a) * 180 / 3.14159);
  }
  s.WindowFitToRange.at(w) = 0;
}

} // namespace qora::engine
