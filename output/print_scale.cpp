#include "output/print_scale.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/session.h"

namespace qora::output {

std::string PrintUnitLabel(int unitSystem) {
  switch (unitSystem) {
  case 0:
    return "無単位";
  case 1:
    return "t･m";
  case 2:
    return "kg･cm";
  case 3:
    return "QORA系";
  case 5:
    return "t･cm";
  case 6:
  case 9:
    return "kN･m";
  case 7:
  case 10:
    return "N･cm";
  case 8:
  case 11:
    return "kN･cm";
  default:
    return {};
  }
}

std::string FormatPlainSingle(float value) {
  if (value == 0) return "0";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.7G", double(value));
  return buf;
}

float NumericBoxValue(std::string_view text) {
  // Blanks (also the no-break space) are skipped wherever they are.
  std::string compact;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
    if (c == '\xC2' && i + 1 < text.size() && text[i + 1] == '\xA0') {
      ++i;
      continue;
    }
    compact += c;
  }
  std::size_t n = 0;
  if (n < compact.size() && (compact[n] == '+' || compact[n] == '-')) ++n;
  const std::size_t digitsFrom = n;
  while (n < compact.size() && compact[n] >= '0' && compact[n] <= '9')
    ++n;
  bool digits = n > digitsFrom;
  if (n < compact.size() && compact[n] == '.') {
    ++n;
    const std::size_t fractionFrom = n;
    while (n < compact.size() && compact[n] >= '0' && compact[n] <= '9')
      ++n;
    digits = digits || n > fractionFrom;
  }
  if (!digits) return 0;
  const double v = std::strtod(compact.substr(0, n).c_str(), nullptr);
  if (!std::isfinite(v) || std::fabs(v) > double(FLT_MAX)) return 0;
  return float(v);
}

ScaleDialogState LoadScaleDialog(const engine::Session &s) {
  const data::DrawingSettings &st = s.data.settings;
  ScaleDialogState d;
  d.modelScale = FormatPlainSingle(st.DrawModelScale);
  d.left = FormatPlainSingle(st.PrintMargins.Left);
  d.right = FormatPlainSingle(st.PrintMargins.Right);
  d.upper = FormatPlainSingle(st.PrintMargins.Upper);
  d.under = FormatPlainSingle(st.PrintMargins.Under);
  d.unitLabel = PrintUnitLabel(s.data.UnitSystem);
  if (s.data.UnitSystem == 0) {
    // Not `= "0"`: GCC 12 warns of an overlapping copy (a false -Wrestrict)
    // for that form.
    d.modelScale.assign(1, '0');
    d.modelScaleEnabled = false;
  }
  const data::DataKind kind = s.data.dataKind;
  d.stressScalesVisible = kind == data::DataKind::Result3D || kind == data::DataKind::EigenResult3D;
  if (d.stressScalesVisible)
    for (std::size_t i = 0; i < 4; ++i)
      d.stressScales[i] = FormatPlainSingle(st.StressDrawScales[i]);
  return d;
}

void ApplyScaleDialog(engine::Session &s, const ScaleDialogState &d) {
  data::DrawingSettings &st = s.data.settings;
  st.DrawModelScale = NumericBoxValue(d.modelScale);
  st.PrintMargins.Left = NumericBoxValue(d.left);
  st.PrintMargins.Right = NumericBoxValue(d.right);
  st.PrintMargins.Upper = NumericBoxValue(d.upper);
  st.PrintMargins.Under = NumericBoxValue(d.under);
  for (std::size_t i = 0; i < 4; ++i)
    st.StressDrawScales[i] = NumericBoxValue(d.stressScales[i]);
}

} // namespace qora::output
