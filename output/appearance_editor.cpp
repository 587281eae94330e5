#include "output/appearance_editor.h"

#include <algorithm>

#include "data/colour_names.h"
#include "data/settings_values.h"
#include "output/appearance_defaults.h"

namespace qora::output {

using data::DisplayColor;
using data::SettingFalse;
using data::SettingTrue;

namespace {

constexpr DisplayColor Black = 0x000000;
constexpr DisplayColor White = 0xFFFFFF;
constexpr DisplayColor Gray = 0x808080;

int red(DisplayColor c) {
  return c & 0xFF;
}
int green(DisplayColor c) {
  return (c >> 8) & 0xFF;
}
int blue(DisplayColor c) {
  return (c >> 16) & 0xFF;
}

std::int16_t truth(bool b) {
  return b ? SettingTrue : SettingFalse;
}

std::string trimmed(std::string_view t) {
  std::size_t b = t.find_first_not_of(' ');
  if (b == std::string_view::npos) return {};
  std::size_t e = t.find_last_not_of(' ');
  return std::string(t.substr(b, e - b + 1));
}

} // namespace

std::string_view StyleText(bool bold, bool italic) {
  if (bold) return italic ? "太字 斜体" : "太字";
  return italic ? "斜体" : "標準";
}

std::string_view DecorationText(bool strikethru, bool underline) {
  if (strikethru) return underline ? "下線 取り消し線" : "取り消し線";
  return underline ? "下線" : "なし";
}

void ReadFontFlags(std::string_view styleText, std::string_view decorationText, std::int16_t &bold,
                   std::int16_t &italic, std::int16_t &strikethru, std::int16_t &underline) {
  for (bool b : {true, false})
    for (bool i : {true, false})
      if (styleText == StyleText(b, i)) bold = truth(b), italic = truth(i);
  for (bool s : {true, false})
    for (bool u : {true, false})
      if (decorationText == DecorationText(s, u)) strikethru = truth(s), underline = truth(u);
}

std::string FontSizeText(float size) {
  return data::formatSettingNumber(size);
}

DisplayColor FrameBackgroundFor(DisplayColor frame) {
  if (frame == Gray) return Black;
  return (255 - red(frame)) | ((255 - green(frame)) << 8) | ((255 - blue(frame)) << 16);
}

void ContrastRule(data::DrawingSettings &s) {
  DisplayColor from, to;
  if (s.ModelDrawColor == Black)
    from = White, to = Black;
  else if (s.ModelDrawColor == White)
    from = Black, to = White;
  else
    return;
  for (DisplayColor *c : {&s.SubTitleStyle.Color, &s.LoadCaseStyle.Color, &s.IndipendentNodeColor})
    if (*c == from) *c = to;
}

DisplayColor NearestNamedColour(DisplayColor rgb) {
  DisplayColor best = White;
  long bestDistance = -1;
  for (const auto &entry : data::ColorNameTable) {
    long dr = red(rgb) - red(entry.value), dg = green(rgb) - green(entry.value),
         db = blue(rgb) - blue(entry.value);
    long d = dr * dr + dg * dg + db * db;
    if (bestDistance < 0 || d < bestDistance) best = entry.value, bestDistance = d;
  }
  return best;
}

ElementControlsShown ControlsFor(ElementEditKind kind) {
  switch (kind) {
  case ElementEditKind::FrameColourWidth:
    return {true, false, false, true, false};
  case ElementEditKind::ColourOnly:
    return {};
  case ElementEditKind::ColourFont:
    return {false, true, true, false, false};
  case ElementEditKind::ColourFontLineType:
    return {false, true, true, false, true};
  }
  return {};
}

FontColorEditor::FontColorEditor(data::DrawingSettings &settings, data::DataKind kind,
                                 bool loadDiagramsEnabled)
    : settings_(settings) {
  c_.list = ElementListForKind(kind, loadDiagramsEnabled);
  showFrameElement();
}

const DisplayElement *FontColorEditor::shownElement() const {
  if (c_.listIndex < 0 || std::size_t(c_.listIndex) >= c_.list.size()) return nullptr;
  return c_.list[std::size_t(c_.listIndex)];
}

void FontColorEditor::showFrameElement() {
  if (c_.list.empty()) return;
  loadRow(*c_.list.front());
  c_.listIndex = 0;
}

void FontColorEditor::selectRow(int listIndex) {
  if (listIndex < 0 || std::size_t(listIndex) >= c_.list.size()) return;
  loadRow(*c_.list[std::size_t(listIndex)]);
  c_.listIndex = listIndex;
}

void FontColorEditor::setLineWidthPosition(int position) {
  c_.lineWidthPosition = std::clamp(position, 0, 2);
}

void FontColorEditor::setLineTypePosition(int position) {
  c_.lineTypePosition = std::clamp(position, 0, 4);
}

void FontColorEditor::loadRow(const DisplayElement &e) {
  data::DrawingSettings &s = settings_;
  c_.shown = ControlsFor(e.kind);
  c_.swatch = ElementColour(e, s);
  if (e.kind == ElementEditKind::FrameColourWidth) {
    c_.backgroundSwatch = s.BackgroundColor;
    setLineWidthPosition(s.FrameLineWidth - 1);
  }
  if (e.style) {
    const data::DisplayStyle &st = e.style(s);
    c_.fontName = trimmed(st.FontName);
    c_.sizeText = FontSizeText(st.FontSize);
    c_.styleText = StyleText(st.FontBold != 0, st.FontItalic != 0);
    c_.decorationText = DecorationText(st.FontStrikethru != 0, st.FontUnderline != 0);
  } else {
    c_.styleText = StyleText(false, false);
    c_.decorationText = DecorationText(false, false);
  }
  if (e.kind == ElementEditKind::ColourFontLineType) setLineTypePosition(s.DeformationLineType);
}

bool FontColorEditor::changeChoosesFont() const {
  const DisplayElement *e = shownElement();
  return e && e->style;
}

FontChoice FontColorEditor::fontPreset() const {
  FontChoice f;
  f.name = c_.fontName;
  f.size = data::parseSettingNumber(c_.sizeText).value_or(0.0f);
  std::int16_t b = 0, i = 0, st = 0, u = 0;
  ReadFontFlags(c_.styleText, c_.decorationText, b, i, st, u);
  f.bold = b != 0, f.italic = i != 0, f.strikethru = st != 0, f.underline = u != 0;
  return f;
}

void FontColorEditor::takeFont(const std::optional<FontChoice> &choice) {
  if (!choice || !changeChoosesFont()) return;
  c_.fontName = trimmed(choice->name);
  c_.sizeText = FontSizeText(choice->size);
  c_.styleText = StyleText(choice->bold, choice->italic);
  c_.decorationText = DecorationText(choice->strikethru, choice->underline);
}

void FontColorEditor::takeColour(std::optional<DisplayColor> colour) {
  const DisplayElement *e = shownElement();
  if (!colour || !e) return;
  c_.swatch = NearestNamedColour(*colour & 0xFFFFFF);
  if (e->kind == ElementEditKind::FrameColourWidth)
    c_.backgroundSwatch = FrameBackgroundFor(c_.swatch);
}

void FontColorEditor::restoreDefaults() {
  const DisplayElement *e = shownElement();
  if (!e) return;
  data::DrawingSettings d = DefaultDisplayStyles(); // a copy: the accessors want a mutable block
  c_.swatch = ElementColour(*e, d);
  if (e->kind == ElementEditKind::FrameColourWidth) {
    c_.backgroundSwatch = d.BackgroundColor;
    setLineWidthPosition(d.FrameLineWidth - 1);
  }
  if (e->style) {
    const data::DisplayStyle &st = e->style(d);
    c_.fontName = st.FontName;
    c_.sizeText = FontSizeText(st.FontSize);
  }
  if (e->kind == ElementEditKind::ColourFontLineType) setLineTypePosition(d.DeformationLineType);
  c_.styleText = StyleText(false, false);
  c_.decorationText = DecorationText(false, false);
}

void FontColorEditor::saveElementStyle() {
  const DisplayElement *e = shownElement();
  if (!e) return;
  data::DrawingSettings &s = settings_;
  switch (e->kind) {
  case ElementEditKind::FrameColourWidth:
    s.ModelDrawColor = c_.swatch;
    s.BackgroundColor = c_.backgroundSwatch;
    s.FrameLineWidth = std::int16_t(c_.lineWidthPosition + 1);
    ContrastRule(s);
    return;
  case ElementEditKind::ColourOnly:
    e->colour(s) = c_.swatch;
    return;
  case ElementEditKind::ColourFont:
  case ElementEditKind::ColourFontLineType: {
    data::DisplayStyle &st = e->style(s);
    st.Color = c_.swatch;
    st.FontName = trimmed(c_.fontName);
    st.FontSize = data::parseSettingNumber(c_.sizeText).value_or(0.0f);
    ReadFontFlags(c_.styleText, c_.decorationText, st.FontBold, st.FontItalic, st.FontStrikethru,
                  st.FontUnderline);
    if (e->kind == ElementEditKind::ColourFontLineType)
      s.DeformationLineType = std::int16_t(c_.lineTypePosition);
    return;
  }
  }
}

} // namespace qora::output
