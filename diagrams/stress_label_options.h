#pragma once
// The 18 global value-label settings of the moment, shear and axial
// diagrams ("応力表示形式"): where labels go, which way their text runs, and
// whether the shear and axial layers are drawn as arrows or as bands.
#include <array>
#include <cstdint>
#include <vector>

#include "data/drawing_settings.h"

namespace qora::diagrams {

// The settings in the order of data::StressLabelOption (true -1, false 0;
// MomCharDirct 0 to 2).
using StressLabelValues = std::array<std::int16_t, data::StressLabelOptionCount>;

// The three frames of the dialog.
enum class LabelDiagram { Moment, Shear, Axial };

// The defaults of "デフォルトに戻す", the same as the settings store's.
StressLabelValues DefaultStressLabelOptions();

// The position settings of a diagram, shown as check boxes.
const std::vector<int> &PositionOptions(LabelDiagram d);
// The automatic-placement setting of a diagram.
int AutomaticOption(LabelDiagram d);

// OK: the controls' values into the settings, every truth value as -1 or 0,
// the position settings of a diagram in automatic mode cleared.
void StoreLabelOptions(data::DrawingSettings &settings, const StressLabelValues &controls);
// "デフォルトに戻す": the defaults into the settings at once.
void SetDefaultLabelOptions(data::DrawingSettings &settings);

} // namespace qora::diagrams
