// qora-render INPUT [--png OUT.png] [--pdf OUT.pdf] [--dxf OUT.dxf] [--size WxH]
//                   [--variant 3d|m] [--frame-only]
// Draws a drawing file (.PLT, .PLE) or an input work folder as the program's
// first drawing window shows it, with every frame layer switched on, and
// writes the picture, a printed page and the DXF file without a display.
#include "tools/qora-render/render_session.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {

int usage(const char *why = nullptr) {
  if (why) std::cerr << "qora-render: " << why << "\n";
  std::cerr << "usage: qora-render INPUT [--png OUT.png] [--pdf OUT.pdf] [--dxf OUT.dxf]\n"
               "                   [--size WxH] [--variant 3d|m] [--frame-only]\n"
               "  INPUT  a drawing file (.PLT, .PLE) or a folder of input work files\n"
               "  --dxf  for input work folders only, as the program offers it\n";
  return 2;
}

} // namespace

int main(int argc, char **argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  std::string input, png, pdf, dxf;
  int width = 1600, height = 1000;
  bool allLayers = true;
  qora::Variant variant = qora::Variant::ThreeD;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
    if (a == "--png")
      png = value();
    else if (a == "--pdf")
      pdf = value();
    else if (a == "--dxf")
      dxf = value();
    else if (a == "--size") {
      std::string v = value();
      if (std::sscanf(v.c_str(), "%dx%d", &width, &height) != 2 || width < 16 || height < 16 ||
          width > 20000 || height > 20000)
        return usage("--size takes WIDTHxHEIGHT in pixels");
    } else if (a == "--variant") {
      std::string v = value();
      if (v == "m" || v == "M")
        variant = qora::Variant::M;
      else if (v != "3d" && v != "3D")
        return usage("--variant takes 3d or m");
    } else if (a == "--frame-only")
      allLayers = false;
    else if (a == "--help" || a == "-h")
      return usage();
    else if (!a.empty() && a[0] == '-')
      return usage(("unknown option " + a).c_str());
    else if (input.empty())
      input = a;
    else
      return usage("one INPUT only");
  }
  if (input.empty()) return usage("INPUT is missing");
  if (png.empty() && pdf.empty() && dxf.empty()) return usage("nothing to write");

  QApplication app(argc, argv);
  qora::render::RenderSession r;
  r.session.data.variant = variant;
  std::string error;
  if (!qora::render::OpenDataSet(r, input, error)) {
    std::cerr << "qora-render: " << error << "\n";
    return 1;
  }
  if (!qora::render::OpenFirstWindow(r, width, height, allLayers)) {
    std::cerr << "qora-render: no drawing window\n";
    return 1;
  }
  qora::render::DrawScreen(r);
  int status = 0;
  if (!png.empty() && !r.screen->image().save(QString::fromStdString(png), "PNG")) {
    std::cerr << "qora-render: " << png << ": cannot be written\n";
    status = 1;
  }
  if (!pdf.empty() && !qora::render::WritePdf(r, pdf, error)) {
    std::cerr << "qora-render: " << error << "\n";
    status = 1;
  }
  if (!dxf.empty() && !qora::render::WriteDxf(r, dxf, error)) {
    std::cerr << "qora-render: " << error << "\n";
    status = 1;
  }
  return status;
}
