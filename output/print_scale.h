#pragma once
// The print scale dialog's contents, free of widgets: model scale, paper
// margins and the print scales of the four result diagrams.
#include <array>
#include <string>
#include <string_view>

namespace qora::engine {
struct Session;
}

namespace qora::output {

// Moment unit shown for a unit system ("無単位", "t･m", ...; empty for 4 and
// values outside 0 to 11).
std::string PrintUnitLabel(int unitSystem);

// A single-precision value as plain decimal text: up to seven significant
// digits, no trailing zeros (2 -> "2", 2.5 -> "2.5").
std::string FormatPlainSingle(float value);

// The value of a numeric box: the decimal number at the start of the text,
// blanks anywhere skipped; 0 for an empty text, one that does not start with
// a number, or a number beyond single precision.
float NumericBoxValue(std::string_view text);

struct ScaleDialogState {
  std::string modelScale;
  bool modelScaleEnabled = true; // with its two labels
  std::string unitLabel;
  // Margins in the order of the boxes: upper, under, left, right.
  std::string upper, under, left, right;
  // Displacement, axial force, shear force, moment.
  std::array<std::string, 4> stressScales{"0", "0", "0", "0"};
  bool stressScalesVisible = false;
};

ScaleDialogState LoadScaleDialog(const engine::Session &s);
// OK: stores every box, the hidden diagram boxes too.
void ApplyScaleDialog(engine::Session &s, const ScaleDialogState &d);

} // namespace qora::output
