#pragma once
// What the result renderers share: the window's value-output record and
// decimals, the diagram scale with the user's factor, the stress values of
// an element by their stored position, and the writing of one value label.
#include <cstdint>
#include <string>

#include "data/drawing_settings.h"
#include "data/results.h"
#include "diagrams/curve_geometry.h"
#include "engine/layer_common.h"
#include "engine/session.h"
#include "engine/window_slots.h"

namespace qora::diagrams {

// The record of the current window in one of the per-window arrays, or a
// cleared record when the window has none.
const engine::ValueOutputOptions &
WindowOutputRecord(const engine::Session &s,
                   const std::vector<engine::ValueOutputOptions> &records);

// Decimals of `slot` of the current window's DecimalOptions (0 when none).
std::int16_t WindowDecimals(const engine::Session &s, int slot);

// ComputeDiagramScale of `kind` times the record's factor when the factor is
// set or the scale was changed.
float ResultDiagramScale(const engine::Session &s, std::int16_t kind,
                         const engine::ValueOutputOptions &record);

// Whether a truth setting is on (-1).
inline bool SettingOn(const engine::Session &s, data::StressLabelOption o) {
  return s.data.settings.StressLabelOptions[std::size_t(o)] == data::SettingTrue;
}

// Value n of an element's stress entry: 0 the element number, 1 to 12 the
// end and centre forces, 13k + c column c of intermediate point k.
float StressValue(const data::MemberStressEntry &e, int n);

// The element's stress entry in the current window, or null.
const data::MemberStressEntry *WindowStressEntry(const engine::Session &s, int element);

// Intermediate points of the element in the window's case, 0 to 21.
int WindowPointCount(const engine::Session &s, int element);

// Model end points of an element.
struct MemberEnds {
  Vec3 i{}, j{};
  float Xi = 0, Yi = 0, Xj = 0, Yj = 0; // projected
  bool ok = false;
};
MemberEnds ProjectMemberEnds(const engine::Session &s, int element);

// The device text alignment in force when a renderer starts, put back when
// it ends.
class SavedTextAlign {
public:
  explicit SavedTextAlign(engine::Surface *surface)
      : surface_(surface), previous_(surface ? surface->textAlign() : engine::TextAlign{}) {}
  // Also sets the renderer's own alignment `flags`, and on the printer the
  // stroke-font anchor `printerCode`.
  SavedTextAlign(engine::Session &s, engine::Surface *surface, int flags, std::int16_t printerCode);
  ~SavedTextAlign() {
    if (surface_) surface_->setTextAlign(previous_);
  }
  SavedTextAlign(const SavedTextAlign &) = delete;
  SavedTextAlign &operator=(const SavedTextAlign &) = delete;

private:
  engine::Surface *surface_;
  engine::TextAlign previous_;
};

// Writes value labels of one display style: each label its formatted text,
// its device alignment (and the stroke-font anchor on the printer) and the
// label font of the style, bracketed per run of equal fonts.
class ValueLabelWriter {
public:
  ValueLabelWriter(engine::Session &s, engine::Surface *surface, const data::DisplayStyle &style)
      : s_(s), surface_(surface), style_(style), fonts_(s) {}
  // Text of `value` with `decimals` at (x, y); orientation FontHorizontal or
  // FontAlongBaseline (the baseline set by the caller).
  void write(float value, std::int16_t decimals, float x, float y, int alignFlags,
             std::int16_t alignCode, std::int16_t orientation);
  void end() { fonts_.end(); }

private:
  engine::Session &s_;
  engine::Surface *surface_;
  const data::DisplayStyle &style_;
  engine::LabelFontRun fonts_;
};

// Runs a renderer `R(s, surface).run()` on the surface of the output
// device; nothing without one.
template <class R> void RunOnDeviceSurface(engine::Session &s) {
  engine::Surface *surface = engine::DeviceSurface(s, s.draw.OutputDevice);
  if (surface) R(s, surface).run();
}

// Length of the member between its model end points.
double MemberModelLength(const MemberEnds &e);

// The band of a result diagram: from end i through curve points 1 to `m` of
// `t` back to end j, each piece clipped to the picture.
void DrawBandCurve(engine::Session &s, const CurveTables &t, int m, const MemberEnds &ends,
                   engine::Colour colour);

// The baseline of the value labels of a member (along it when `parallel`,
// else across it) and their colour.
void SetValueLabelBaseline(engine::Session &s, engine::Surface *surface, const MemberEnds &ends,
                           bool parallel, engine::Colour colour);

// Shift of plotter text: 0.2 of a stroke character (4/7 of the height of
// "0") in drawing units; 0 unless printing in plotter mode.
float PlotterTextShift(const engine::Session &s);

} // namespace qora::diagrams
