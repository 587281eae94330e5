#pragma once
// Drawing length per unit of a result value: the case maximum takes a fixed
// share of the window on screen, or follows the print scale set for the
// diagram on paper.
#include <cstdint>

namespace qora::engine {

struct Session;

// Diagram kinds.
enum DiagramKind : std::int16_t {
  DisplacementDiagram = 1,
  AxialDiagram = 2,
  ShearDiagram = 3,
  MomentDiagramKind = 4
};

// The rule on its inputs: m the case maximum, scaleHeight the picture's
// ScaleHeight, printScaleSetting the StressDrawScales slot of the kind (0:
// the screen rule), printScale PrintScale element 1.
float DiagramScaleFor(int kind, float m, float scaleHeight, bool printing, float printScaleSetting,
                      float printScale, std::int16_t dataUnitCode);

// The StressDrawScales slot that holds the print scale of a diagram kind,
// -1 for any other kind.
int PrintScaleSlotOf(int kind);

// For the current window on the current output device.
void ComputeDiagramScale(const Session &s, std::int16_t kind, float &scale);

} // namespace qora::engine
