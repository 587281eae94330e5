#pragma once
// The read-only list of display colours and fonts: one row per element of
// the loaded data kind, with its colour mark, font name and font size as the
// settings hold them at the moment the list opens.
#include <string>
#include <vector>

#include "data/data_kind.h"
#include "data/drawing_settings.h"

namespace qora::output {

struct ColourFontListRow {
  std::string caption;           // column 1
  std::string mark;              // column 2: "■", or "□" for white
  data::DisplayColor markColour; // the mark's text colour (white shows black)
  std::string fontName;          // column 3: "─" for a colour-only element
  std::string fontSize;          // column 4: plain decimal, "─" for colour only
};

// The rows of the data kind, top to bottom; empty for an unknown kind.
std::vector<ColourFontListRow> ColourFontListRows(data::DataKind kind,
                                                  const data::DrawingSettings &settings);

} // namespace qora::output
