#pragma once
// The logic of the display colour and font editor: the controls' state as
// the dialog shows it, loading a row, the font and colour choices, the
// per-row defaults and what OK stores. The Qt form only maps its controls to
// this state.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/data_kind.h"
#include "data/drawing_settings.h"
#include "output/appearance_elements.h"

namespace qora::output {

// The font flags as the editor and its font dialog show them.
std::string_view StyleText(bool bold, bool italic);               // "太字 斜体" ... "標準"
std::string_view DecorationText(bool strikethru, bool underline); // "下線 取り消し線" ... "なし"
// Decodes the two texts; a text that matches none of the four leaves its
// pair unchanged.
void ReadFontFlags(std::string_view styleText, std::string_view decorationText, std::int16_t &bold,
                   std::int16_t &italic, std::int16_t &strikethru, std::int16_t &underline);

// The font size as the editor shows it: the shortest decimal text ("8",
// "10.5").
std::string FontSizeText(float size);

// The background that goes with a frame colour: each of red, green and blue
// 255 minus the frame's, black for a Gray frame.
data::DisplayColor FrameBackgroundFor(data::DisplayColor frame);

// After a new frame colour: a black frame turns the white legend, load-case
// and independent-node colours black, a white frame turns the black ones
// white; any other frame colour changes nothing.
void ContrastRule(data::DrawingSettings &settings);

// The named colour (of the 16 the settings store can hold) nearest to `rgb`;
// a named colour is returned as it is.
data::DisplayColor NearestNamedColour(data::DisplayColor rgb);

// Which control groups the dialog shows besides the list, the colour swatch
// and the buttons.
struct ElementControlsShown {
  bool background = false, font = false, size = false, width = false, lineType = false;
};
ElementControlsShown ControlsFor(ElementEditKind kind);

// What the font dialog is preset with and returns.
struct FontChoice {
  std::string name;
  float size = 0;
  bool bold = false, italic = false, strikethru = false, underline = false;
};

// The dialog's controls: the editing state between opening and OK.
struct FontColorControls {
  std::vector<const DisplayElement *> list; // Combo1
  int listIndex = -1;                       // the row shown
  data::DisplayColor swatch = 0;            // Picture1(0), the element's colour
  data::DisplayColor backgroundSwatch = 0;  // Picture1(1), frame row only
  std::string fontName;                     // Label5
  std::string sizeText;                     // Label6(0)
  std::string styleText;                    // Label10
  std::string decorationText;               // Label12
  int lineWidthPosition = 0;                // Combo3: FrameLineWidth - 1
  int lineTypePosition = 0;                 // Combo2: DeformationLineType
  ElementControlsShown shown;
};

class FontColorEditor {
public:
  // Opening: fills the list for the data kind and shows the frame row.
  FontColorEditor(data::DrawingSettings &settings, data::DataKind kind, bool loadDiagramsEnabled);

  const FontColorControls &controls() const { return c_; }
  // The row shown, or null when the list is empty.
  const DisplayElement *shownElement() const;

  // A row chosen in the list: loads its stored values; whatever was changed
  // for the row shown before is dropped.
  void selectRow(int listIndex);
  void setLineWidthPosition(int position);
  void setLineTypePosition(int position);

  // "変更...": the frame and colour-only rows choose a colour, the others a
  // font and then its colour.
  bool changeChoosesFont() const;
  FontChoice fontPreset() const;
  // The font dialog's answer; nullopt (cancelled) changes nothing.
  void takeFont(const std::optional<FontChoice> &choice);
  // The colour dialog's answer; nullopt (cancelled) changes nothing. The
  // colour is kept to the named colours so that it survives the settings
  // store; the frame row's background follows the frame colour.
  void takeColour(std::optional<data::DisplayColor> colour);

  // "デフォルトに戻す": the row's defaults into the controls only.
  void restoreDefaults();
  // OK: stores the row shown into the settings (with the contrast rule for
  // the frame). The caller then repaints.
  void saveElementStyle();

private:
  void showFrameElement();
  void loadRow(const DisplayElement &e);

  data::DrawingSettings &settings_;
  FontColorControls c_;
};

} // namespace qora::output
