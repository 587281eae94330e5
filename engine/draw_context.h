#pragma once
// What the device primitives and label fonts read while a layer draws: the
// output device, the surfaces, the visible range, the printer mapping and the
// label-font records. One copy per run, a member of the session.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/stroke_font.h"
#include "engine/surface.h"

namespace qora::engine {

// Output devices of the primitives (`OutputDevice`).
enum : std::int16_t { DeviceScreen = 0, DevicePrinter = 1, DeviceDxf = 2 };

// The platform's logical-font record the label fonts are built in. Height and
// width in device pixels, escapement in tenths of a degree. The face name is
// held in the package's code page (CP932), zero-terminated, 33 bytes.
struct LogFontRecord {
  std::int32_t Height = 0;
  std::int32_t Width = 0;
  std::int32_t Escapement = 0;
  std::int32_t Orientation = 0;
  std::int32_t Weight = 0;
  std::uint8_t Italic = 0;
  std::uint8_t Underline = 0;
  std::uint8_t StrikeOut = 0;
  std::uint8_t CharSet = 0;
  std::uint8_t OutPrecision = 0;
  std::uint8_t ClipPrecision = 0;
  std::uint8_t Quality = 0;
  std::uint8_t PitchAndFamily = 0;
  std::array<char, 33> FaceName{};
};

struct DrawContext {
  // 0 the current window's picture, 1 the printer, 2 the DXF file.
  std::int16_t OutputDevice = DeviceScreen;
  // The current window's screen surface and the printer surface (null when
  // there is none); owned by the window and by the printing code.
  Surface *screen = nullptr;
  Surface *printer = nullptr;

  // Visible drawing range of the window fitted last: xmin, xmax, ymin, ymax.
  std::array<float, 4> VisibleRange{};
  // Width of "0" in drawing units per output device (0 screen, 1 printer).
  std::array<float, 4> DigitWidth{};

  // Printer page mapping: paper X = x * PrintScale[1] + PrintOffsetX,
  // paper Y = -(y * PrintScale[1]) + PrintOffsetY (centimetres).
  std::array<float, 3> PrintScale{1.0f, 100.0f, 1.0f};
  float PrintOffsetX = 0;
  float PrintOffsetY = 0;
  // Printable rectangle in paper centimetres: x from, x to, y from, y to.
  std::array<float, 4> PrintAreaBox{};
  // 1 printer (platform text), 2 plotter (stroke text).
  std::int16_t PrintMode = 1;
  // Page of the print in centimetres: height, width (the printable area, or
  // the plotter drawing area). Legends go below the title on a page larger
  // than 70 cm either way, at LegendAnchor (x, y).
  std::array<float, 2> PageSize{};
  std::array<float, 2> LegendAnchor{};
  // Height and width in cm of the drawing area chosen for a plotter print.
  std::array<float, 2> PlotterPaperArea{};

  // Label fonts -------------------------------------------------------------
  float TextAngle = 0; // degrees, handed to the stroke font in plotter mode
  LogFontRecord TextLogFont;
  // Ends of the line the next label is written along (x, y in drawing units).
  std::array<float, 2> TextBaselineStart{};
  std::array<float, 2> TextBaselineEnd{};
  // Anchor of stroke-font text, 1 to 11.
  std::int16_t TextAlignCode = 0;
  // The one open font bracket: the font created by the last SelectDrawFont
  // (0 when none), the surface it went to and the label font that surface
  // had before it (HasPreviousFont false: the surface's own font).
  std::int32_t CreatedFontHandle = 0;
  Surface *FontSurface = nullptr;
  LabelFont PreviousFont;
  bool HasPreviousFont = false;
  std::int32_t FontSerial = 0; // source of created-font handles
  // The label font last built from `TextLogFont`, reused so that a run of
  // labels allocates nothing.
  LabelFont SelectedFont;
  // The face name last converted for `TextLogFont`, both ways: as asked
  // (UTF-8), its code-page bytes as copied into the record, and those bytes
  // read back. Labels come in runs of one face; converting once per run
  // keeps the code-page conversion out of the label loop.
  struct FaceNameCache {
    std::string name;
    std::string bytes;
    std::string readBack;
    bool valid = false;
  } faceNameCache;

  // The plotter's stroke font, built at the start of every plotter print.
  StrokeFont strokeFont;
};

} // namespace qora::engine
