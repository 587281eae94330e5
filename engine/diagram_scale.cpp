#include "engine/diagram_scale.h"

#include <cmath>

#include "engine/session.h"

namespace qora::engine {

float DiagramScaleFor(int kind, float m, float scaleHeight, bool printing, float printScaleSetting,
                      float printScale, std::int16_t dataUnitCode) {
  float scale = 1.0f;
  if (m != 0) {
    scale = std::fabs(scaleHeight * 0.1f / m);
    const float paper = printScaleSetting * printScale;
    // A print scale set for the diagram replaces the screen rule on paper; a
    // zero page scale would divide by zero, so the screen rule stays then.
    if (printing && printScaleSetting != 0 && paper != 0) {
      scale = 1.0f / paper;
      if (kind == DisplacementDiagram && dataUnitCode == 3) scale *= 100.0f;
    }
  }
  return scale * 0.5f;
}

int PrintScaleSlotOf(int kind) {
  switch (kind) {
  case DisplacementDiagram:
    return data::DisplacementScaleSlot;
  case AxialDiagram:
    return data::AxialScaleSlot;
  case ShearDiagram:
    return data::ShearScaleSlot;
  case MomentDiagramKind:
    return data::MomentScaleSlot;
  default:
    return -1;
  }
}

void ComputeDiagramScale(const Session &s, std::int16_t kind, float &scale) {
  const data::ResultStore &r = s.data.results;
  const int w = s.CurrentWindow;
  const int caseNumber =
      w >= 0 && w < int(r.WindowCaseFileNumbers.size()) ? r.WindowCaseFileNumbers[w] : 0;
  float m = 0;
  switch (kind) {
  case DisplacementDiagram:
    m = r.caseMaxDisplacement(caseNumber);
    break;
  case AxialDiagram:
    m = r.caseMaxAxial(caseNumber);
    break;
  case ShearDiagram:
    m = r.caseMaxShear(caseNumber);
    break;
  case MomentDiagramKind:
    m = r.caseMaxMoment(caseNumber);
    break;
  default:
    m = 0;
    break;
  }
  const float scaleHeight = s.draw.screen ? float(s.draw.screen->userScale().height) : 0.0f;
  const int slot = PrintScaleSlotOf(kind);
  const float setting = slot >= 0 ? s.data.settings.StressDrawScales[std::size_t(slot)] : 0.0f;
  scale = DiagramScaleFor(kind, m, scaleHeight, s.draw.OutputDevice == DevicePrinter, setting,
                          s.draw.PrintScale[1], s.data.model.DataUnitCode);
}

} // namespace qora::engine
