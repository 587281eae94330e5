// Redraw of the frame-model layers (all on) of a 5000-node, 18000-member
// frame into a 1920x1080 picture, against a bare QPainter loop drawing the
// same number of lines, circles and texts into the same image; and the DXF
// export of that frame against writing a text file of the same size.
#if defined(QORA_HAVE_GEN) && defined(QORA_HAVE_RENDER)
#include "tools/qora-render/render_session.h"

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <unistd.h>
#include <utility>
#include <vector>

#include "engine/painter_surface.h"
#include "engine/recording_surface.h"
#include "engine/redraw.h"
#include "output/dxf_export.h"
#include "tools/gen/frame_gen.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int Width = 1920, Height = 1080;

QGuiApplication &guiApp() {
  static int argc = 1;
  static char name[] = "qora-bench";
  static char *argv[] = {name, nullptr};
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static QGuiApplication app(argc, argv);
  return app;
}

// The benchmark frame as an input work folder, opened as the first window
// with every frame layer on and fitted once.
struct BenchFrame {
  std::string folder;
  std::unique_ptr<qora::render::RenderSession> r;
  int lines = 0, circles = 0, texts = 0;
  // The recorded primitives in device pixels, with their colours and fonts,
  // for the bare loop.
  struct Prim {
    double x1, y1, x2, y2, r;
    QColor colour;
  };
  std::vector<Prim> lineList, circleList;
  struct TextPrim {
    QPointF at;
    std::string text;
    int escapement; // tenths of a degree
    QColor colour;
    std::size_t font; // index into fonts
  };
  std::vector<TextPrim> textList;
  std::vector<QFont> fonts;
  int fontSelects = 0; // label fonts the layers select in one redraw
  std::string error;

  BenchFrame() {
    guiApp();
    folder =
        (fs::temp_directory_path() / ("qora-redraw-bench-" + std::to_string(::getpid()))).string();
    qora::gen::Frame frame;
    auto built = qora::gen::buildFrame(qora::gen::shapeForTarget(), frame);
    if (!built) {
      error = built.error;
      return;
    }
    auto written = qora::gen::writeInputFolder(folder, frame);
    if (!written) {
      error = written.error;
      return;
    }
    r = std::make_unique<qora::render::RenderSession>();
    if (!qora::render::OpenDataSet(*r, folder, error)) return;
    if (!qora::render::OpenFirstWindow(*r, Width, Height, true)) {
      error = "no window";
      return;
    }
    qora::render::DrawScreen(*r); // fit, draw once: every layer kept
    countPrimitives();
  }
  ~BenchFrame() {
    r.reset();
    std::error_code ec;
    fs::remove_all(folder, ec);
  }

  // The faces, sizes and styles the surface is asked for, as plain fonts.
  static QFont plainFont(const qora::engine::RecordedCall &c) {
    QFont f;
    if (c.labelFont) {
      const qora::engine::LabelFont &l = *c.labelFont;
      f.setFamilies(qora::engine::fontFamiliesFor(l.faceName));
      if (l.height != 0)
        f.setPixelSize(std::max(1, std::abs(l.height)));
      else
        f.setPointSizeF(c.baseFontSize > 0 ? c.baseFontSize : 9);
      f.setWeight(l.weight >= 600 ? QFont::Bold : QFont::Normal);
      f.setItalic(l.italic);
      f.setUnderline(l.underline);
      f.setStrikeOut(l.strikeOut);
    } else {
      f.setFamilies(qora::engine::fontFamiliesFor(c.baseFontName));
      f.setPointSizeF(c.baseFontSize > 0 ? c.baseFontSize : 9);
    }
    return f;
  }

  static QColor qcolour(qora::engine::Colour c) {
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
  }

  // What one full redraw draws: the same pass on a recording surface of the
  // same scale, every primitive with its colour and every text with its font.
  void countPrimitives() {
    qora::engine::Session &s = r->session;
    qora::engine::RecordingSurface rec(Width, Height, 15);
    rec.setUserScale(r->screen->userScale());
    rec.setBaseFont(r->screen->baseFontName(), r->screen->baseFontSize());
    s.draw.screen = &rec;
    const std::int32_t serial = s.draw.FontSerial;
    qora::engine::DrawWindowLayers(s, qora::engine::PassKept);
    fontSelects = s.draw.FontSerial - serial;
    s.draw.screen = r->screen.get();
    const qora::engine::UserScale us = rec.userScale();
    auto px = [&](double x) { return (x - us.left) * Width / us.width; };
    auto py = [&](double y) { return (y - us.top) * Height / us.height; };
    std::vector<std::pair<QFont, std::size_t>> known;
    for (const auto &c : rec.calls()) {
      using K = qora::engine::RecordedCall::Kind;
      if (c.kind == K::Line)
        lineList.push_back({px(c.x1), py(c.y1), px(c.x2), py(c.y2), 0, qcolour(c.colour)});
      if (c.kind == K::Circle || c.kind == K::Arc)
        circleList.push_back(
            {px(c.x1), py(c.y1), 0, 0, c.radius * Width / std::abs(us.width), qcolour(c.colour)});
      if (c.kind == K::Text) {
        const QFont f = plainFont(c);
        std::size_t index = fonts.size();
        for (const auto &[font, i] : known)
          if (font == f) index = i;
        if (index == fonts.size()) {
          fonts.push_back(f);
          known.push_back({f, index});
        }
        textList.push_back({QPointF(px(c.x1), py(c.y1)), c.text,
                            c.labelFont ? c.labelFont->escapement : 0, qcolour(c.colour), index});
      }
    }
    lines = int(lineList.size());
    circles = int(circleList.size());
    texts = int(textList.size());
  }

  void redraw() {
    qora::engine::Session &s = r->session;
    r->screen->clear(qora::engine::rgb(0, 0, 0));
    qora::engine::DrawWindowLayers(s, qora::engine::PassKept);
    benchmark::DoNotOptimize(r->screen->image().constBits());
  }
};

BenchFrame &benchFrame() {
  static BenchFrame f;
  return f;
}

// The bare loop: the same lines, circles and texts at the same pixels and
// angles, in the same colours and fonts, in the order the layers draw them;
// the pen and the font are set only when they change, as a hand-written
// loop would.
void bareQPainterLoop(QImage &image, const BenchFrame &f) {
  image.fill(Qt::black);
  QPainter p(&image);
  QColor pen;
  auto usePen = [&](const QColor &c) {
    if (c == pen) return;
    pen = c;
    p.setPen(c);
  };
  std::size_t font = std::size_t(-1);
  for (const auto &l : f.lineList) {
    usePen(l.colour);
    p.drawLine(QPointF(l.x1, l.y1), QPointF(l.x2, l.y2));
  }
  for (const auto &c : f.circleList) {
    usePen(c.colour);
    p.drawEllipse(QPointF(c.x1, c.y1), c.r, c.r);
  }
  for (const auto &t : f.textList) {
    usePen(t.colour);
    if (t.font != font) {
      font = t.font;
      p.setFont(f.fonts[font]);
    }
    const QString text = QString::fromUtf8(t.text.data(), int(t.text.size()));
    if (t.escapement == 0) {
      p.drawText(t.at, text);
    } else {
      QTransform turn;
      turn.translate(t.at.x(), t.at.y());
      turn.rotate(-t.escapement / 10.0);
      p.setTransform(turn);
      p.drawText(QPointF(0, 0), text);
      p.resetTransform();
    }
  }
  p.end();
  benchmark::DoNotOptimize(image.constBits());
}

void BM_FrameLayersRedraw(benchmark::State &state) {
  BenchFrame &f = benchFrame();
  if (!f.error.empty() || !f.r) {
    state.SkipWithError(f.error.c_str());
    return;
  }
  // The same picture format and resolution as the screen surface's, so that
  // point sizes come out alike.
  const QImage &screenImage = f.r->screen->image();
  QImage baseline(Width, Height, screenImage.format());
  baseline.setDotsPerMeterX(screenImage.dotsPerMeterX());
  baseline.setDotsPerMeterY(screenImage.dotsPerMeterY());
  double layers = 0, bare = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    f.redraw();
    auto t1 = Clock::now();
    bareQPainterLoop(baseline, f);
    auto t2 = Clock::now();
    layers += std::chrono::duration<double, std::milli>(t1 - t0).count();
    bare += std::chrono::duration<double, std::milli>(t2 - t1).count();
  }
  const double n = double(state.iterations());
  state.counters["layers_ms"] = layers / n;
  state.counters["baseline_ms"] = bare / n;
  state.counters["ratio_vs_baseline"] = bare > 0 ? layers / bare : 0;
  // One more pass, layer by layer, to show where the time goes.
  {
    using qora::engine::LayerRenderer;
    qora::engine::Session &s = f.r->session;
    const std::pair<const char *, LayerRenderer> parts[] = {
        {"ms_members", LayerRenderer::FrameMembers},
        {"ms_node_numbers", LayerRenderer::NodeNumbers},
        {"ms_supports", LayerRenderer::SupportConditions},
        {"ms_member_numbers", LayerRenderer::MemberNumbers},
        {"ms_section_names", LayerRenderer::SectionNames},
        {"ms_end_codes", LayerRenderer::MemberEndConditions},
        {"ms_local_axes", LayerRenderer::MemberLocalAxes}};
    for (const auto &[name, which] : parts) {
      auto t0 = Clock::now();
      s.layers.draw(which, s);
      state.counters[name] = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    }
  }
  state.counters["lines"] = f.lines;
  state.counters["circles"] = f.circles;
  state.counters["texts"] = f.texts;
  state.counters["fonts"] = double(f.fonts.size());
  state.counters["font_selects"] = f.fontSelects;
}

void BM_DxfExport(benchmark::State &state) {
  BenchFrame &f = benchFrame();
  if (!f.error.empty() || !f.r) {
    state.SkipWithError(f.error.c_str());
    return;
  }
  qora::engine::Session &s = f.r->session;
  const std::string dxfPath = f.folder + "/bench.dxf";
  const std::string textPath = f.folder + "/bench.txt";
  std::string error;
  // One export to learn the size and the line count of the file.
  if (!qora::render::WriteDxf(*f.r, dxfPath, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  const auto size = fs::file_size(dxfPath);
  const std::string line = "  0\r\n"; // the typical short line of the file
  const std::size_t lineCount = size / line.size();
  double exportMs = 0, textMs = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    s.dxf.DxfOutputPath = dxfPath;
    qora::output::ExportDxf(s);
    auto t1 = Clock::now();
    // The baseline: the same number of bytes as short lines through stdio.
    if (std::FILE *out = std::fopen(textPath.c_str(), "wb")) {
      for (std::size_t i = 0; i < lineCount; ++i)
        std::fputs(line.c_str(), out);
      std::fclose(out);
    }
    auto t2 = Clock::now();
    exportMs += std::chrono::duration<double, std::milli>(t1 - t0).count();
    textMs += std::chrono::duration<double, std::milli>(t2 - t1).count();
  }
  const double n = double(state.iterations());
  state.counters["export_ms"] = exportMs / n;
  state.counters["baseline_ms"] = textMs / n;
  state.counters["ratio_vs_baseline"] = textMs > 0 ? exportMs / textMs : 0;
  state.counters["file_bytes"] = double(size);
}

} // namespace

BENCHMARK(BM_FrameLayersRedraw)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_DxfExport)->Unit(benchmark::kMillisecond)->MinTime(2.0);
#endif
