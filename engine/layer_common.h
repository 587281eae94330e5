#pragma once
// What the frame-model layers share: the device they draw on, the printer
// colour rule, bounds-checked access to the model and the window's flag rows,
// the projected node table, and the text-alignment bracket of a text layer.
#include <array>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/drawing_settings.h"
#include "engine/ranges.h"
#include "engine/session.h"
#include "engine/surface.h"

namespace qora::engine {

// SetTextAlign flags the layers use.
enum : int {
  AlignLeftTop = 0,
  AlignCentreTop = 6,
  AlignLeftBottom = 8,
  AlignRightBottom = 10,
  AlignCentreBottom = 14,
};

// The surface of `device` (screen or printer); null for DXF or when there is
// none.
Surface *DeviceSurface(const Session &s, std::int16_t device);

// A display colour as the surfaces take it.
inline Colour ToColour(data::DisplayColor c) {
  return static_cast<Colour>(c) & 0xFFFFFFu;
}

// The printer colour rule: the display colour when ColorPrint is set, else
// black. On the screen the display colour.
Colour LayerColour(const Session &s, std::int16_t device, data::DisplayColor colour);

// Counts of the tables as far as the tables really hold them.
struct ModelCounts {
  int nodes = 0, beams = 0, trusses = 0, walls = 0;
};
ModelCounts SafeCounts(const data::ModelTables &m);

// A node index that names a node of the table.
inline bool ValidNode(const data::ModelTables &m, int index, int nodeCount) {
  return index >= 1 && index <= nodeCount;
}

// Flag `index` of a per-window row, 0 when the row is shorter.
inline std::int16_t RowFlag(const std::vector<std::int16_t> &row, int index) {
  return index >= 0 && std::size_t(index) < row.size() ? row[std::size_t(index)] : 0;
}

// The window's flag rows, grown to hold `elements` and `nodes` entries so the
// layers may index them directly.
struct WindowRows {
  std::vector<std::int16_t> *drawCodes = nullptr;
  std::vector<std::int16_t> *inRange = nullptr;
  std::vector<std::int16_t> *listed = nullptr;
  std::vector<std::int16_t> *ofDrawnMember = nullptr;
};
// False when CurrentWindow names no window with rows.
bool CurrentWindowRows(Session &s, WindowRows &rows);

// Where a layer draws: the window's flag rows, the output device and its
// surface (none for DXF), and the counts of the model's tables.
struct LayerTarget {
  WindowRows rows;
  std::int16_t device = 0;
  bool dxf = false;
  Surface *surface = nullptr;
  ModelCounts counts;
};
// False when CurrentWindow names no window with rows, or the device is
// neither DXF nor one with a surface: the layer then draws nothing.
bool OpenLayerTarget(Session &s, LayerTarget &target);

// The text set-up of a label layer drawn in one style: on DXF the label
// text values (SetDxfLabelTextValues) on `dxfLayer` in `dxfColour`, justified
// by `alignH` and `alignV`; on a surface the style's colour by the printer
// rule and, on the printer, the stroke-font anchor `printerAlign`.
void SetUpLabelText(Session &s, const LayerTarget &target, const std::string &dxfLayer,
                    std::int16_t dxfColour, std::int16_t alignH, std::int16_t alignV,
                    const data::DisplayStyle &style, std::int16_t printerAlign);

// Projected (X, Y) of every node of the model in the current window, indexed
// like the node table. Built once per layer call so that a node shared by
// many members is projected once.
class ProjectedNodes {
public:
  void build(const Session &s, int nodeCount);
  float x(int n) const { return xs_[std::size_t(n)]; }
  float y(int n) const { return ys_[std::size_t(n)]; }

private:
  std::vector<float> xs_, ys_;
};

// Remembers the device's text alignment, sets a new one and puts the old one
// back at the end of the layer.
class TextAlignScope {
public:
  TextAlignScope(Surface *surface, int flags);
  ~TextAlignScope();
  void set(int flags);
  TextAlignScope(const TextAlignScope &) = delete;
  TextAlignScope &operator=(const TextAlignScope &) = delete;

private:
  Surface *surface_;
  TextAlign previous_;
};

// Decimal digits of a number into a small buffer, with an optional letter in
// front; no allocation.
class NumberText {
public:
  std::string_view make(std::int32_t number, char letter = 0) {
    char *p = buf_;
    if (letter) *p++ = letter;
    auto r = std::to_chars(p, buf_ + sizeof buf_, number);
    return {buf_, std::size_t(r.ptr - buf_)};
  }

private:
  char buf_[16];
};

// Label font of a display style, as SelectDrawFont takes it.
void SelectStyleFont(Session &s, std::int16_t orientation, const data::DisplayStyle &style);

// The label fonts of one text layer. A run of labels in the same style and
// at the same angle shares one font bracket: the font is selected again only
// when the style or the angle changes, and restored when the run ends, so no
// font is made per label. Each label is still drawn in exactly the font its
// own selection would give.
class LabelFontRun {
public:
  explicit LabelFontRun(Session &s) : s_(s) {}
  ~LabelFontRun() { end(); }
  LabelFontRun(const LabelFontRun &) = delete;
  LabelFontRun &operator=(const LabelFontRun &) = delete;
  // The font for the next label (the baseline already set for labels along
  // a member).
  void select(std::int16_t orientation, const data::DisplayStyle &style);
  // Closes the bracket (RestoreDrawFont).
  void end();

private:
  Session &s_;
  bool open_ = false;
  const data::DisplayStyle *style_ = nullptr;
  std::int32_t escapement_ = 0;
  std::int16_t orientation_ = 0;
  std::array<float, 2> baselineStart_{}, baselineEnd_{};
};

// The display flags of a label layer's list in the window's scratch row,
// positions 1 to `count` always present.
void ExpandLabelFlags(const data::ModelTables &m, int kind, RangeList &list,
                      std::vector<std::int16_t> &flags, int count);

// Whether a list names, as an item of its own, a number that no item of
// `kind` carries. Range ends never count (they close a range at the last
// item below them), nor does 1 as the first entry: that is how the dialogs
// write "from the first one" when the from box is left empty, whatever the
// model's first number.
bool ListNamesMissingItem(const data::ModelTables &m, int kind, const RangeList &list);

// Whether a range layer draws nothing at all, not even its legend: its
// expanded list (`flags` 1..`count`) holds no item and names a number no
// item carries, as a range typed wholly inside a gap of the numbering does.
// A number in a gap of a range that still holds items is just its bound.
bool RangeDrawsNothing(const data::ModelTables &m, int kind, const RangeList &list,
                       const std::vector<std::int16_t> &flags, int count);

// The from/to pair of a diagram layer (reactions, loads) as flags 1..count
// of `kind` in `flags`. False when the layer draws nothing (RangeDrawsNothing),
// not even its legend.
bool ExpandFromToRange(const data::ModelTables &m, int kind, std::int32_t from, std::int32_t to,
                       std::vector<std::int16_t> &flags);

// Text without leading and trailing blanks.
std::string_view TrimmedView(std::string_view text);

} // namespace qora::engine
