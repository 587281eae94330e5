#include "engine/caption.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/draw_font.h"
#include "engine/primitives.h"
#include "engine/print_title_block.h"
#include "engine/session.h"
#include "engine/stroke_font.h"

namespace qora::engine {

namespace {

constexpr Colour White = 0xFFFFFF;
constexpr int CaptionWindows = 11; // windows 0 to 10

bool hasWindow(const Session &s) {
  return s.CurrentWindow >= 0 && std::size_t(s.CurrentWindow) < s.WindowViews.size();
}

Colour printColour(const Session &s, data::DisplayColor c) {
  const Colour colour = Colour(std::uint32_t(c)) & 0xFFFFFF;
  return s.data.settings.ColorPrint != 0 && colour != White ? colour : 0;
}

void selectStyleFont(Session &s, const data::DisplayStyle &st) {
  SelectDrawFont(s.draw, FontHorizontal, st.FontName, st.FontSize, st.FontBold != 0,
                 st.FontItalic != 0, st.FontStrikethru != 0, st.FontUnderline != 0);
}

// Text at a paper position of the printer, as strokes or as platform text.
void printAtPaper(Session &s, Surface &printer, float X, float Y, const std::string &text) {
  if (PrintsAsStrokes(s.draw, text)) {
    DrawStrokeText(printer, s.draw.strokeFont, s.draw.TextAlignCode, X, Y,
                   float(printer.textHeight("0")), 0.0f, text, 0, printer.foreColour(), 1);
  } else {
    printer.setCurrentPosition(X, Y);
    printer.print(text);
  }
}

std::string digits(long v) {
  return std::to_string(std::labs(v));
}

} // namespace

void SizeCaptionSlots(Session &s) {
  if (s.CaptionSlotCount.size() < CaptionWindows) s.CaptionSlotCount.resize(CaptionWindows, 0);
  if (s.CaptionSlotOrder.size() < CaptionWindows) s.CaptionSlotOrder.resize(CaptionWindows);
}

void RegisterCaptionSlot(Session &s, int sequence, int kind) {
  if (!hasWindow(s) || sequence < 1 || sequence > CaptionLines || kind < FirstCaptionKind ||
      kind > LastCaptionKind)
    return;
  SizeCaptionSlots(s);
  const int w = s.CurrentWindow;
  auto &order = s.CaptionSlotOrder[w];
  if (order[sequence] != 0) return;
  // Thirteen layers have lines, so the count stays within the table.
  if (s.CaptionSlotCount[w] >= CaptionLines) return;
  const int n = ++s.CaptionSlotCount[w];
  s.WindowViews[w].CaptionTable[n][kind] = -1;
  order[sequence] = std::int16_t(n);
}

std::string FigureName(const Session &s, int kind) {
  switch (kind) {
  case 4:
    return "    境界条件";
  case 5:
    return "    断面記号";
  case 6:
    return "    材端条件";
  case 10:
    return s.data.dataKind == data::DataKind::EigenResult3D ? "固有モード図" : "      変形図";
  case 11:
    return "モーメント図";
  case 12:
    return "  せん断力図";
  case 13:
    return "      軸力図";
  case 26:
    return "  支点反力図";
  case 33:
    return "  節点荷重図";
  case 34:
    return " ＣＭＱ荷重図";
  case 35:
    return "  部材荷重図";
  case 36:
    return "  強制変位図";
  case 37:
    return "  温度荷重図";
  default:
    return {};
  }
}

std::string GetUnitSuffix(const Session &s, int kind) {
  // Columns: length (10, 36 differ only in system 3), moment, force, nodal load.
  struct Units {
    const char *deformation, *forced, *moment, *force, *nodal;
  };
  static const Units table[12] = {
      {"：L", "：L", "：F･L", "：F", "：F"},
      {"：m", "：m", "：t･m", "：t", "：t"},
      {"：cm", "：cm", "：kg･cm", "：kg", "：kg"},
      {"：cm", "：m", "：t･m", "：t", "：t"},
      {"", "", "", "", ""},
      {"：cm", "：cm", "：t･cm", "：t", "：t"},
      {"：m", "：m", "：kN･m", "：kN", "：kN"},
      {"：cm", "：cm", "：N･cm", "：N", "：N"},
      {"：cm", "：cm", "：kN･cm", "：kN", "：kN"},
      {"：m", "：m", "：kN･m", "：kN", "：t"},
      {"：cm", "：cm", "：N･cm", "：N", "：kg"},
      {"：cm", "：cm", "：kN･cm", "：kN", "：t"},
  };
  const int u = s.data.UnitSystem;
  if (u < 0 || u > 11) return {};
  const Units &t = table[u];
  switch (kind) {
  case 10:
    return t.deformation;
  case 36:
    return t.forced;
  case 11:
    return t.moment;
  case 12:
  case 13:
  case 26:
    return t.force;
  case 33:
    return t.nodal;
  default:
    return {};
  }
}

std::string CaseCaptionText(const Session &s, int kind) {
  const int w = s.CurrentWindow;
  const data::ResultStore &r = s.data.results;
  const int n = w >= 0 && w < int(r.WindowCaseFileNumbers.size()) ? r.WindowCaseFileNumbers[w] : 0;
  switch (s.data.dataKind) {
  case data::DataKind::Result3D: {
    const int basic = s.data.model.BasicLoadCaseCount;
    if (n > basic) return "荷重ケース：C" + std::to_string(n - basic);
    const std::string id = w >= 0 && w < int(r.WindowCaseIds.size()) ? r.WindowCaseIds[w] : "";
    return "荷重ケース：" + digits(std::strtol(id.c_str(), nullptr, 10));
  }
  case data::DataKind::EigenResult3D:
    return "モード次数：" + std::to_string(n);
  case data::DataKind::ResultM:
    // The check cases have no names of their own.
    return "荷重ケース：";
  case data::DataKind::Input3D: {
    const int k = kind - CaptionNodalLoads;
    if (w < 0 || std::size_t(w) >= s.LoadDiagramOptions.size() || k < 0 || k > 5)
      return "荷重ケース：";
    return "荷重ケース：" + digits(s.LoadDiagramOptions[w].CaseRows[std::size_t(k)]);
  }
  default:
    return {};
  }
}

void DrawFigureName(Session &s, int slot, int kind) {
  if (!hasWindow(s)) return;
  const std::int16_t device = s.draw.OutputDevice;
  if (device != DeviceScreen && device != DevicePrinter) return;
  Surface *surface = device == DeviceScreen ? s.draw.screen : s.draw.printer;
  if (!surface) return;
  WindowView &view = s.WindowViews[s.CurrentWindow];
  const data::DisplayStyle &style = s.data.settings.SubTitleStyle;

  std::string suffix;
  if (kind >= 10 && s.data.dataKind != data::DataKind::EigenResult3D)
    suffix = GetUnitSuffix(s, kind);
  const std::string name = FigureName(s, kind);
  if (slot == 1 && device == DeviceScreen)
    view.PrintContent.ScreenText = FixedText(TrimBlanks(name), 30);

  const TextAlign before = surface->textAlign();
  surface->setTextAlign({HAlign::Left, VAlign::Top});
  const double sizeBefore = surface->baseFontSize();
  if (device == DeviceScreen) {
    surface->setForeColour(Colour(std::uint32_t(style.Color)) & 0xFFFFFF);
    surface->setBaseFont(surface->baseFontName(), style.FontSize);
    const UserScale us = surface->userScale();
    const float x = float(us.left + 2 * std::fabs(surface->textWidth("0")));
    const float y = float(us.top - slot * std::fabs(surface->textHeight("あ")));
    selectStyleFont(s, style);
    DrawTextAt(s.draw, DeviceScreen, name + suffix, x, y);
    RestoreDrawFont(s.draw);
    surface->setBaseFont(surface->baseFontName(), sizeBefore);
  } else {
    s.draw.TextAlignCode = 2;
    surface->setForeColour(printColour(s, style.Color));
  }
  if (device == DevicePrinter && view.PrintContent.ContentOption != 0) {
    // Below the title, and below a case line that went below a long title.
    const double top = s.draw.PrintAreaBox[2] + 2 * s.PrintLineHeight +
                       LayOutPrintTitleBlock(s, *surface).figureNamesDrop;
    selectStyleFont(s, style);
    const auto &area = s.draw.PrintAreaBox;
    const float x = float(area[0] + surface->textWidth("あ"));
    if (view.PrintContent.ContentOption == 1) {
      const float y = float(top + (slot - 1) * surface->textHeight("あ"));
      printAtPaper(s, *surface, x, y, name + suffix);
    } else if (view.PrintContent.ContentOption == 2) {
      printAtPaper(s, *surface, x, float(top), TrimBlanks(view.PrintContent.NewText));
    }
    RestoreDrawFont(s.draw);
    surface->setBaseFont(surface->baseFontName(), sizeBefore);
  }
  surface->setTextAlign(before);
}

void DrawCaseCaption(Session &s, int slot, int kind) {
  if (!hasWindow(s)) return;
  const std::int16_t device = s.draw.OutputDevice;
  if (device != DeviceScreen && device != DevicePrinter) return;
  Surface *surface = device == DeviceScreen ? s.draw.screen : s.draw.printer;
  if (!surface) return;
  const data::DisplayStyle &style = s.data.settings.LoadCaseStyle;
  const TextAlign before = surface->textAlign();
  surface->setTextAlign({HAlign::Left, VAlign::Top});
  if (device == DevicePrinter) s.draw.TextAlignCode = 2;
  const std::string text = CaseCaptionText(s, kind);
  const double sizeBefore = surface->baseFontSize();
  surface->setBaseFont(surface->baseFontName(), style.FontSize);
  if (device == DeviceScreen) {
    surface->setForeColour(Colour(std::uint32_t(style.Color)) & 0xFFFFFF);
    const UserScale us = surface->userScale();
    const float x = float(us.left + us.width - std::fabs(1.1 * surface->textWidth(text)));
    const double h = std::fabs(surface->textHeight("0"));
    const bool loadKind = kind >= CaptionNodalLoads && kind <= CaptionTemperatureLoads;
    const float y = float(us.top - (loadKind ? slot * h : h));
    selectStyleFont(s, style);
    DrawTextAt(s.draw, DeviceScreen, text, x, y);
    RestoreDrawFont(s.draw);
  } else {
    surface->setForeColour(printColour(s, style.Color));
    const PrintedTitle title = LayOutPrintedTitle(s, *surface);
    selectStyleFont(s, style);
    const auto &area = s.draw.PrintAreaBox;
    const float x = float(area[1] - 1.2 * surface->textWidth(text));
    const float y = float(PrintCaseLineTop(s, title, slot, x, std::fabs(surface->textHeight("あ")),
                                           std::fabs(surface->textWidth("a"))));
    printAtPaper(s, *surface, x, y, text);
    RestoreDrawFont(s.draw);
  }
  surface->setBaseFont(surface->baseFontName(), sizeBefore);
  surface->setTextAlign(before);
}

} // namespace qora::engine
