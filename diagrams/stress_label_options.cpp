#include "diagrams/stress_label_options.h"

#include <vector>

namespace qora::diagrams {
namespace {

constexpr std::int16_t T = data::SettingTrue;
constexpr std::int16_t F = 0;

} // namespace

StressLabelValues DefaultStressLabelOptions() {
  // MomCharAutoDisp .. AxialDrawArrow, MomCharDirct 0.
  return {T, T, F, F, F, 0, T, T, F, F, F, T, T, T, F, F, T, T};
}

const std::vector<int> &PositionOptions(LabelDiagram d) {
  static const std::vector<int> Moment{data::MomCharPosiEnd, data::MomCharPosiCent,
                                       data::MomCharPosiSpot, data::MomCharPosiMax};
  static const std::vector<int> Shear{data::ShearCharPosiEnd, data::ShearCharPosiCent,
                                      data::ShearCharPosiSpot};
  static const std::vector<int> Axial{data::AxialCharPosiEnd, data::AxialCharPosiCent,
                                      data::AxialCharPosiSpot};
  switch (d) {
  case LabelDiagram::Moment:
    return Moment;
  case LabelDiagram::Shear:
    return Shear;
  default:
    return Axial;
  }
}

int AutomaticOption(LabelDiagram d) {
  switch (d) {
  case LabelDiagram::Moment:
    return data::MomCharAutoDisp;
  case LabelDiagram::Shear:
    return data::ShearCharAutoDisp;
  default:
    return data::AxialCharAutoDisp;
  }
}

void StoreLabelOptions(data::DrawingSettings &settings, const StressLabelValues &controls) {
  auto &out = settings.StressLabelOptions;
  for (int i = 0; i < data::StressLabelOptionCount; ++i) {
    const std::int16_t v = controls[std::size_t(i)];
    if (i == data::MomCharDirct)
      out[std::size_t(i)] = v == 0 || v == 1 ? v : std::int16_t(2);
    else
      out[std::size_t(i)] = v != 0 ? T : F;
  }
  for (LabelDiagram d : {LabelDiagram::Moment, LabelDiagram::Shear, LabelDiagram::Axial})
    if (out[std::size_t(AutomaticOption(d))] == T)
      for (int p : PositionOptions(d))
        out[std::size_t(p)] = F;
}

void SetDefaultLabelOptions(data::DrawingSettings &settings) {
  settings.StressLabelOptions = DefaultStressLabelOptions();
}

} // namespace qora::diagrams
