#include "diagrams/curve_marks.h"

#include "diagrams/value_output.h"

namespace qora::diagrams {

void MarkStressDiagramMembers(engine::Session &s, int kind) {
  if (kind == AxialMarks)
    MarkAxialDiagramMembers(s);
  else
    MarkListedDiagramMembers(s, kind);
}

} // namespace qora::diagrams
