#include "data/settings_drawing.h"

#include <string>

#include "data/colour_names.h"
#include "data/paper_sizes.h"
#include "data/settings_names.h"
#include "data/settings_values.h"
#include "platform/settings_store.h"

namespace qora::data {

namespace {

// Which data kinds read and write an element's keys.
enum class When { All, UpTo4, Not6, Only1, Only4, Only6, Only11, Only14 };

bool applies(When w, int k) {
  switch (w) {
  case When::All:
    return true;
  case When::UpTo4:
    return k <= 4;
  case When::Not6:
    return k != 6;
  case When::Only1:
    return k == 1;
  case When::Only4:
    return k == 4;
  case When::Only6:
    return k == 6;
  case When::Only11:
    return k == 11;
  case When::Only14:
    return k == 14;
  }
  return false;
}

using StyleField = DisplayStyle &(*)(DrawingSettings &);
using ColourField = DisplayColor &(*)(DrawingSettings &);

struct ElementRow {
  std::string_view prefix;
  StyleField style;   // a seven-key element, or
  ColourField colour; // a colour-only element
  std::string_view defaultColour;
  std::string_view defaultFontSize;
  When when; // the data kinds that read and write the keys
  bool inM;  // the M program handles the element too, under the same kinds
};

#define STYLE(field) +[](DrawingSettings &s) -> DisplayStyle & { return s.field; }, nullptr
#define COLOUR(field) nullptr, +[](DrawingSettings &s) -> DisplayColor & { return s.field; }

// Rows 2 to 32 in read and write order; row 1 ("ModelDraw") is handled first
// on its own because the background derives from it, and row 17 (the label
// options) sits between "SupportReaction" and "NodeForce".
const ElementRow RowsBeforeLabels[] = {
    {"IndipendentNode", COLOUR(IndipendentNodeColor), "White", "", When::UpTo4, false},
    {"Node", STYLE(NodeStyle), "Red", "8", When::All, true},
    {"Beam", STYLE(MemberNumberStyles[BeamIndex]), "Yellow", "8", When::All, true},
    {"Truss", STYLE(MemberNumberStyles[TrussIndex]), "Yellow", "8", When::All, true},
    {"Wall", STYLE(MemberNumberStyles[WallIndex]), "Yellow", "8", When::All, true},
    {"BoundaryCondition", STYLE(BoundaryConditionStyle), "Red", "8", When::UpTo4, false},
    {"SectionName", STYLE(SectionNameStyle), "Red", "8", When::Not6, true},
    {"EndCondition", STYLE(EndConditionStyle), "Yellow", "8", When::UpTo4, false},
    {"MemberCoordinate", COLOUR(MemberCoordinateColor), "Magenta", "", When::Not6, true},
    {"GlobalCoordinate", COLOUR(GlobalCoordinateColor), "Magenta", "", When::All, true},
    {"Displacement", STYLE(DisplacementStyle), "Red", "8", When::Only4, false},
    {"Moment", STYLE(MomentStyle), "Cyan", "8", When::Only4, false},
    {"ShearForce", STYLE(ShearForceStyle), "Green", "8", When::Only4, false},
    {"AxialForce", STYLE(AxialForceStyle), "Red", "8", When::Only4, false},
    {"SupportReaction", STYLE(SupportReactionStyle), "Yellow", "8", When::Only4, false},
};
const ElementRow RowsAfterLabels[] = {
    {"NodeForce", STYLE(NodeForceStyle), "Yellow", "8", When::Only1, false},
    {"CMQForce", STYLE(CMQForceStyle), "Magenta", "8", When::Only1, false},
    {"MemberLoad", STYLE(MemberLoadStyle), "Green", "8", When::Only1, false},
    {"DispForce", STYLE(DispForceStyle), "Cyan", "8", When::Only1, false},
    {"TempForce", STYLE(TempForceStyle), "Red", "8", When::Only1, false},
    {"SectionDesignColumn", STYLE(SectionDesignColumnStyle), "Green", "8", When::Only11, true},
    {"SectionDesignGirder", STYLE(SectionDesignGirderStyle), "Cyan", "8", When::Only11, true},
    {"MormentPermission", STYLE(MormentPermissionStyle), "Cyan", "8", When::Only14, true},
    {"ShearPermission", STYLE(ShearPermissionStyle), "Green", "8", When::Only14, true},
    {"PermissionWarning", STYLE(PermissionWarningStyle), "Yellow", "8", When::Only14, true},
    {"PermissionFatal", STYLE(PermissionFatalStyle), "Red", "8", When::Only14, true},
    {"EigenVector", COLOUR(EigenVectorColor), "Red", "", When::Only6, false},
    {"Title", STYLE(TitleStyle), "Black", "15", When::All, true},
    {"SubTitle", STYLE(SubTitleStyle), "White", "12", When::All, true},
    {"LoadCase", STYLE(LoadCaseStyle), "White", "12", When::All, true},
};
#undef STYLE
#undef COLOUR

// Default texts of the label options, in their order.
constexpr std::array<std::string_view, StressLabelOptionCount> StressLabelOptionDefaults{
    "true",  "true",  "false", "false", "false", "0",     "true",  "true", "false",
    "false", "false", "true",  "true",  "true",  "false", "false", "true", "true"};

// "DrawMomentScale" carries the axial slot and "DrawAxialScale" the moment
// slot; stored settings rely on this pairing.
struct ScaleKey {
  const char *key;
  int slot;
};
constexpr ScaleKey ScaleKeys[] = {{"DrawDisplacementScale", DisplacementScaleSlot},
                                  {"DrawMomentScale", AxialScaleSlot},
                                  {"DrawShearScale", ShearScaleSlot},
                                  {"DrawAxialScale", MomentScaleSlot}};

std::int32_t defaultColourValue(std::string_view name) {
  bool missed = false;
  return ColorNameToRgb(name, missed);
}

class Reader {
public:
  explicit Reader(const platform::SettingsStore &store) : store_(store) {}

  std::string text(const std::string &key, std::string_view fallback) const {
    return store_.get(section_, key, std::string(fallback));
  }
  DisplayColor colour(const std::string &key, std::string_view defaultName) const {
    bool missed = false;
    DisplayColor c = ColorNameToRgb(text(key, defaultName), missed);
    return missed ? defaultColourValue(defaultName) : c;
  }
  float number(const std::string &key, std::string_view fallback) const {
    if (auto v = parseSettingNumber(text(key, fallback))) return *v;
    return parseSettingNumber(fallback).value_or(0.0f);
  }
  std::int16_t truth(const std::string &key, std::string_view fallback) const {
    auto v = parseSettingTruth(text(key, fallback));
    if (!v) v = parseSettingTruth(fallback);
    return v.value_or(false) ? SettingTrue : SettingFalse;
  }
  std::int16_t roundedInteger(const std::string &key, std::string_view fallback) const {
    if (auto v = parseSettingRoundedInteger(text(key, fallback))) return *v;
    return parseSettingRoundedInteger(fallback).value_or(0);
  }
  void style(std::string_view prefix, DisplayStyle &st, std::string_view defaultColour,
             std::string_view defaultSize) const {
    std::string p(prefix);
    st.Color = colour(p + "Color", defaultColour);
    st.FontName = text(p + "FontName", DefaultFontName);
    st.FontSize = number(p + "FontSize", defaultSize);
    st.FontBold = truth(p + "FontBold", "false");
    st.FontItalic = truth(p + "FontItalic", "false");
    st.FontStrikethru = truth(p + "FontStrikethru", "false");
    st.FontUnderline = truth(p + "FontUnderline", "false");
  }
  void row(const ElementRow &r, DrawingSettings &s) const {
    if (r.style)
      style(r.prefix, r.style(s), r.defaultColour, r.defaultFontSize);
    else
      r.colour(s) = colour(std::string(r.prefix) + "Color", r.defaultColour);
  }

private:
  const platform::SettingsStore &store_;
  const std::string section_{DrawingParameterSection};
};

class Writer {
public:
  Writer(platform::SettingsStore &store, bool fontFlags) : store_(store), fontFlags_(fontFlags) {}

  void text(const std::string &key, const std::string &value) { store_.set(section_, key, value); }
  void colour(const std::string &key, DisplayColor c) {
    bool missed = false;
    text(key, RgbToColorName(c, missed)); // a colour without a name is stored as "White"
  }
  void number(const std::string &key, float v) { text(key, formatSettingNumber(v)); }
  void truth(const std::string &key, std::int16_t v) { text(key, v != 0 ? "True" : "False"); }
  void style(std::string_view prefix, const DisplayStyle &st) {
    std::string p(prefix);
    colour(p + "Color", st.Color);
    text(p + "FontName", st.FontName);
    number(p + "FontSize", st.FontSize);
    if (!fontFlags_) return; // the M program keeps the font flags it reads
    truth(p + "FontBold", st.FontBold);
    truth(p + "FontItalic", st.FontItalic);
    truth(p + "FontStrikethru", st.FontStrikethru);
    truth(p + "FontUnderline", st.FontUnderline);
  }
  // The accessors are shared with the reader, hence the non-const block.
  void row(const ElementRow &r, DrawingSettings &s) {
    if (r.style)
      style(r.prefix, r.style(s));
    else
      colour(std::string(r.prefix) + "Color", r.colour(s));
  }

private:
  platform::SettingsStore &store_;
  bool fontFlags_;
  const std::string section_{DrawingParameterSection};
};

bool handles(const ElementRow &r, Variant v, int kind) {
  return (v != Variant::M || r.inM) && applies(r.when, kind);
}

} // namespace

void LoadDrawingParameters(const platform::SettingsStore &store, Variant variant, DataKind kind,
                           DrawingSettings &s) {
  const int k = code(kind);
  const bool m = variant == Variant::M;
  Reader in(store);

  s.ModelDrawColor = in.colour("ModelDrawColor", "White");
  s.BackgroundColor = 0xFFFFFF - s.ModelDrawColor;
  // Grey would give a near-identical grey background; the 3D program uses black.
  if (!m && s.ModelDrawColor == 0x808080) s.BackgroundColor = 0;
  s.FrameLineWidth = 1;
  s.DeformationLineType = m ? 0 : 2;

  for (const auto &r : RowsBeforeLabels)
    if (handles(r, variant, k)) in.row(r, s);
  if (!m && k == 4) {
    for (int i = 0; i < StressLabelOptionCount; ++i) {
      std::string key(StressLabelOptionKeys[size_t(i)]);
      auto fallback = StressLabelOptionDefaults[size_t(i)];
      s.StressLabelOptions[size_t(i)] =
          i == MomCharDirct ? in.roundedInteger(key, fallback) : in.truth(key, fallback);
    }
  }
  for (const auto &r : RowsAfterLabels)
    if (handles(r, variant, k)) in.row(r, s);

  s.FrameDraw = in.text("FrameDraw", "no") == "yes" ? 1 : 0;
  s.ColorPrint = in.text("ColorPrint", "no") == "yes" ? 1 : 0;
  s.DrawModelScale = in.number("DrawModelScale", "0");
  s.PrintMargins.Upper = in.number("DrawUpperMargin", "2.5");
  s.PrintMargins.Under = in.number("DrawUnderMargin", "2.5");
  s.PrintMargins.Left = in.number("DrawLeftMargin", "2.0");
  s.PrintMargins.Right = in.number("DrawRightMargin", "2.0");
  if (!m && k == 4)
    for (const auto &sk : ScaleKeys)
      s.StressDrawScales[size_t(sk.slot)] = in.number(sk.key, "0");
  s.PlotterPaperSizeIndex = ReadPaperSize(store);
  s.PlotterPaperOrientation = in.text("PlotterPaperOrientation", "Portrate") == "Portrate" ? 0 : 1;
  s.PlotterPaperCustomSize.Height = in.number("PlotterPaperHeight", "58.4");
  s.PlotterPaperCustomSize.Width = in.number("PlotterPaperWidth", "41.0");
}

void SaveDrawingParameters(platform::SettingsStore &store, Variant variant, DataKind kind,
                           const DrawingSettings &settings) {
  const int k = code(kind);
  const bool m = variant == Variant::M;
  Writer out(store, !m);
  DrawingSettings s = settings;

  out.colour("ModelDrawColor", s.ModelDrawColor);
  for (const auto &r : RowsBeforeLabels)
    if (handles(r, variant, k)) out.row(r, s);
  if (!m && k == 4) {
    for (int i = 0; i < StressLabelOptionCount; ++i) {
      std::string key(StressLabelOptionKeys[size_t(i)]);
      std::int16_t v = s.StressLabelOptions[size_t(i)];
      if (i == MomCharDirct)
        out.text(key, std::to_string(v));
      else
        out.truth(key, v);
    }
  }
  for (const auto &r : RowsAfterLabels)
    if (handles(r, variant, k)) out.row(r, s);

  out.text("FrameDraw", s.FrameDraw == 1 ? "yes" : "no");
  out.text("ColorPrint", s.ColorPrint == 1 ? "yes" : "no");
  out.number("DrawModelScale", s.DrawModelScale);
  out.number("DrawUpperMargin", s.PrintMargins.Upper);
  out.number("DrawUnderMargin", s.PrintMargins.Under);
  out.number("DrawLeftMargin", s.PrintMargins.Left);
  out.number("DrawRightMargin", s.PrintMargins.Right);
  if (!m && k == 4)
    for (const auto &sk : ScaleKeys)
      out.number(sk.key, s.StressDrawScales[size_t(sk.slot)]);
  ReadOrSavePaperSize(store, s, 1);
  out.text("PlotterPaperOrientation", s.PlotterPaperOrientation == 0 ? "Portrate" : "Landscape");
  out.number("PlotterPaperHeight", s.PlotterPaperCustomSize.Height);
  out.number("PlotterPaperWidth", s.PlotterPaperCustomSize.Width);
}

} // namespace qora::data
