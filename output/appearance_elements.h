#pragma once
// The display elements whose colour, font and line style the user can set,
// with the settings fields each one edits, and the element list that the
// colour and font editor offers for each data kind.
#include <array>
#include <string_view>
#include <vector>

#include "data/data_kind.h"
#include "data/drawing_settings.h"

namespace qora::output {

// Which controls the editor shows for an element and what its OK stores.
enum class ElementEditKind {
  FrameColourWidth,   // frame colour, derived background, line width
  ColourOnly,         // one colour field
  ColourFont,         // a DisplayStyle record
  ColourFontLineType, // a DisplayStyle record and DeformationLineType
};

using ColourField = data::DisplayColor &(*)(data::DrawingSettings &);
using StyleField = data::DisplayStyle &(*)(data::DrawingSettings &);

struct DisplayElement {
  int number;                 // 1 to 32
  std::string_view text;      // the list text; handlers find the row by it
  std::string_view keyPrefix; // prefix of the element's settings keys
  ElementEditKind kind;
  ColourField colour; // colour-only rows and the frame (ModelDrawColor), else null
  StyleField style;   // rows with a font, else null
};

extern const std::array<DisplayElement, 32> DisplayElementTable;

// The row with this list text, or null.
const DisplayElement *FindDisplayElement(std::string_view text);

// The editor's list for a data kind, in list order; empty for any kind but
// 1, 4, 6, 11 and 14. The five load rows of the input kind are listed only
// when its load diagrams are offered.
std::vector<const DisplayElement *> ElementListForKind(data::DataKind kind,
                                                       bool loadDiagramsEnabled);

// The colour an element shows: its colour field or its record's colour.
data::DisplayColor &ElementColour(const DisplayElement &e, data::DrawingSettings &s);

} // namespace qora::output
