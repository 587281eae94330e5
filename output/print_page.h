#pragma once
// Page layout of a print: page size, the frame inside the margins, the print
// scale and offsets that map drawing coordinates onto the paper, the title
// and the load-case or mode line. Works in centimetres on the printer
// surface, x to the right and y downwards from the top left of the page.
#include <array>
#include <cstdint>

namespace qora::engine {
struct Session;
}

namespace qora::output {

// Text of the scale failure under the automatic scale.
inline constexpr const char *ScaleUndefinedMessage = "スケールが定義できません。";

// Length factor of an explicit model scale: 100 for unit systems 1, 3 and 6
// (metres to centimetres), 1 for every other.
float ModelScaleFactor(int unitSystem);

// The automatic scale: the view box (x min, x max, y min, y max) plus 20 %
// fitted into 80 % of the page (height, width). `defined` is false when the
// drawing has no extent at all; the scale is then 1.
struct AutomaticScale {
  float scale = 1;
  bool defined = true;
};
AutomaticScale ComputeAutomaticScale(const std::array<float, 4> &viewBox,
                                     const std::array<float, 2> &pageSize);

// Frame inside the margins: left, right, top, bottom edge.
std::array<float, 4> ComputePageFrame(const std::array<float, 2> &pageSize, float leftMargin,
                                      float rightMargin, float upperMargin, float underMargin);

// Offsets that put the centre of the view box on the centre of the frame.
void ComputePrintOffsets(const std::array<float, 4> &viewBox, const std::array<float, 4> &frame,
                         float scale, float &offsetX, float &offsetY);

// Lays out the page on the printer surface (s.draw.printer): sets PageSize,
// the frame (PrintAreaBox), PrintScale[1], the offsets, the title height
// (PrintLineHeight), LegendAnchor and DigitWidth[1], and draws the frame, the
// title and the case line where LayOutPrintTitleBlock puts them.
void PreparePrintPage(engine::Session &s, float modelScale, float leftMargin, float rightMargin,
                      float upperMargin, float underMargin, std::int16_t unitSystem);

} // namespace qora::output
