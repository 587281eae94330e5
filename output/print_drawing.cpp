#include "output/print_drawing.h"

#include "engine/draw_font.h"
#include "engine/redraw.h"
#include "engine/session.h"
#include "engine/stroke_font.h"
#include "output/print_page.h"

namespace qora::output {

namespace {

// Puts the screen back as the output device however the print ends.
class PrinterInUse {
public:
  PrinterInUse(engine::DrawContext &ctx, engine::Surface &printer)
      : ctx_(ctx), previous_(ctx.printer) {
    ctx_.printer = &printer;
    ctx_.OutputDevice = engine::DevicePrinter;
  }
  ~PrinterInUse() {
    // A font bracket left open on the printer must not outlive its surface.
    if (ctx_.FontSurface == ctx_.printer) engine::RestoreDrawFont(ctx_);
    ctx_.OutputDevice = engine::DeviceScreen;
    ctx_.printer = previous_;
  }
  PrinterInUse(const PrinterInUse &) = delete;
  PrinterInUse &operator=(const PrinterInUse &) = delete;

private:
  engine::DrawContext &ctx_;
  engine::Surface *previous_;
};

void report(engine::Session &s, const std::string &error) {
  if (!s.data.messages) return;
  std::string text = PrintFailedMessage;
  if (!error.empty()) text += "\r\n" + error;
  s.data.messages->show(text);
}

} // namespace

bool PrintDrawing(engine::Session &s, PrintDevice &device) {
  if (s.CurrentWindow < 0 || std::size_t(s.CurrentWindow) >= s.WindowViews.size()) return false;
  engine::DrawContext &ctx = s.draw;
  if (ctx.PrintMode == 2) device.usePlotterArea(ctx.PlotterPaperArea[0], ctx.PlotterPaperArea[1]);
  std::string error;
  if (!device.beginDocument(error)) {
    ctx.OutputDevice = engine::DeviceScreen;
    report(s, error);
    return false;
  }
  {
    PrinterInUse use(ctx, device.surface());
    if (ctx.PrintMode == 2) engine::BuildStrokeFont(ctx.strokeFont);
    const data::DrawingSettings &st = s.data.settings;
    PreparePrintPage(s, st.DrawModelScale, st.PrintMargins.Left, st.PrintMargins.Right,
                     st.PrintMargins.Upper, st.PrintMargins.Under, s.data.UnitSystem);
    engine::DrawWindowLayers(s, engine::PassKept);
  }
  if (!device.endDocument(error)) {
    report(s, error);
    return false;
  }
  if (const std::string notice = device.notice(); !notice.empty() && s.data.messages)
    s.data.messages->show(notice);
  return true;
}

} // namespace qora::output
