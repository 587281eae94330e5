#pragma once
// The plotter paper dialog's contents, free of widgets: paper size list,
// orientation, the drawing area shown in centimetres, and what OK stores.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace qora::engine {
struct Session;
}
namespace qora::data {
struct DrawingSettings;
}

namespace qora::output {

// Dialog id of the plotter paper dialog while it is open.
inline constexpr std::int16_t PaperDialogId = 22;

struct PlotterPaperRow {
  const char *listText;
  float height; // portrait, cm
  float width;
};
// Rows 0 to 9; row 10 ("任意サイズ") is the custom size.
inline constexpr std::array<PlotterPaperRow, 10> PlotterPaperTable{{{"Ａ０", 117.8f, 83.0f},
                                                                    {"Ａ１", 83.0f, 58.4f},
                                                                    {"Ａ２", 58.4f, 41.0f},
                                                                    {"Ａ３", 41.0f, 28.7f},
                                                                    {"Ａ４", 28.7f, 20.0f},
                                                                    {"Ｂ１", 101.8f, 71.8f},
                                                                    {"Ｂ２", 71.8f, 50.4f},
                                                                    {"Ｂ３", 50.4f, 35.4f},
                                                                    {"Ｂ４", 35.4f, 24.7f},
                                                                    {"Ｂ５", 24.7f, 17.2f}}};
inline constexpr int CustomPaperIndex = 10;
inline constexpr const char *CustomPaperListText = "任意サイズ";

// The eleven list texts in index order.
std::array<std::string, 11> PlotterPaperListTexts();

// "###.0": one decimal, no leading zero below 1 (83.0, 117.8, .5).
std::string FormatPaperSize(float cm);

struct PaperDialogState {
  int sizeIndex = 0;   // list position
  int orientation = 0; // selected button: 0 portrait, 1 landscape
  std::string height;  // Text1
  std::string width;   // Text2
  bool sizeBoxesEnabled = false;
  bool orientationEnabled = true;
};

// Fills the dialog from the settings.
PaperDialogState LoadPaperDialog(const data::DrawingSettings &st);
// A size was chosen in the list.
void ChoosePaperSize(PaperDialogState &d, int index);
// An orientation button was chosen: with a table size the boxes swap and the
// stored orientation changes at once (Cancel does not undo it).
void ChoosePaperOrientation(data::DrawingSettings &st, PaperDialogState &d, int index);
// A size box was left: with the custom size its number is shown as "###.0";
// a text that is no number stays.
std::string ReformatPaperSizeBox(const PaperDialogState &d, const std::string &text);

// The stored plotter orientation that a printer's orientation code gives
// (1 portrait, 2 landscape, 0 not reported): 2 gives 0, anything else 1.
std::int16_t PlotterOrientationFromPrinter(int printerOrientation);

// OK: stores the size, the printer's orientation (by the mapping above), the
// drawing area of the print and, for the custom size, the custom size.
void ApplyPaperDialog(engine::Session &s, const PaperDialogState &d, int printerOrientation);

} // namespace qora::output
