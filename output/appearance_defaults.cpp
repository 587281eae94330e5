#include "output/appearance_defaults.h"

#include "data/data_kind.h"
#include "data/settings_drawing.h"
#include "output/appearance_elements.h"
#include "platform/settings_store.h"
#include "platform/variant.h"

namespace qora::output {

namespace {

using data::DrawingSettings;

// No colour has a high byte; marks a field the loader left alone.
constexpr data::DisplayColor Unread = -1;

void markUnread(DrawingSettings &s) {
  for (const auto &e : DisplayElementTable)
    ElementColour(e, s) = Unread;
}

// The loader reads each element only for the data kinds that draw it, so an
// empty store read once per kind yields the fallback of every element.
DrawingSettings collectDefaults() {
  const platform::SettingsStore empty = platform::SettingsStore::atPath({});
  DrawingSettings out;
  bool first = true;
  for (data::DataKind kind :
       {data::DataKind::Input3D, data::DataKind::Result3D, data::DataKind::EigenResult3D,
        data::DataKind::InputM, data::DataKind::ResultM}) {
    DrawingSettings scratch;
    markUnread(scratch);
    data::LoadDrawingParameters(empty, Variant::ThreeD, kind, scratch);
    if (first) {
      out.ModelDrawColor = scratch.ModelDrawColor;
      out.BackgroundColor = scratch.BackgroundColor;
      out.FrameLineWidth = scratch.FrameLineWidth;
      out.DeformationLineType = scratch.DeformationLineType;
      first = false;
    }
    for (const auto &e : DisplayElementTable) {
      if (ElementColour(e, scratch) == Unread) continue;
      if (e.style)
        e.style(out) = e.style(scratch);
      else
        e.colour(out) = e.colour(scratch);
    }
  }
  return out;
}

// The field accessors hand out plain references; the block is only read.
DrawingSettings &defaults() {
  static DrawingSettings d = collectDefaults();
  return d;
}

} // namespace

const DrawingSettings &DefaultDisplayStyles() {
  return defaults();
}

void ResetColourDefaults(DrawingSettings &s) {
  DrawingSettings &d = defaults();
  for (const auto &e : DisplayElementTable)
    ElementColour(e, s) = ElementColour(e, d);
  s.BackgroundColor = d.BackgroundColor;
}

void ResetFontDefaults(DrawingSettings &s) {
  DrawingSettings &d = defaults();
  for (const auto &e : DisplayElementTable) {
    if (!e.style) continue;
    data::DisplayStyle &to = e.style(s);
    const data::DisplayStyle &from = e.style(d);
    to.FontName = from.FontName;
    to.FontSize = from.FontSize;
    to.FontBold = from.FontBold;
    to.FontItalic = from.FontItalic;
    to.FontStrikethru = from.FontStrikethru;
    to.FontUnderline = from.FontUnderline;
  }
}

void ResetLineStyleDefaults(DrawingSettings &s) {
  const DrawingSettings &d = DefaultDisplayStyles();
  s.FrameLineWidth = d.FrameLineWidth;
  s.DeformationLineType = d.DeformationLineType;
}

} // namespace qora::output
