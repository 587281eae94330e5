// qora-render INPUT [--variant 3d|m] [--drawing CAPTION]... [--case ID]
//                   [--png OUT.png] [--pdf OUT.pdf] [--paper PAPER]
//                   [--dxf OUT.dxf] [--size WxH] [--frame-only]
// Draws a drawing file (.PLT, .PLE) or an input work folder as the program's
// first drawing window shows it, with every frame layer switched on, and
// writes the picture, a printed page and the DXF file without a display.
// With --drawing the program's own window starts on the data set and each
// caption of the drawing-kind list is picked in turn, its dialogs answered
// with their defaults (and --case for the case, mode or check-case choice).
// The M variant always opens through the program's own window: a .PLT as
// MInput, a check file .PLM as MResult.
#include "tools/qora-render/drawing_run.h"
#include "tools/qora-render/render_session.h"

#include "platform/qt/application.h"

#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

// The offscreen platform the tool draws on has no window manager to hand a
// window's fixed size to, and says so each time the program's window or one
// of its dialogs takes one: a notice about a screen the run does not have.
// Every other message goes out as Qt writes it.
QtMessageHandler qtHandler = nullptr;
void withoutSizeHintNotices(QtMsgType type, const QMessageLogContext &context,
                            const QString &text) {
  if (text.contains(QLatin1String("does not support propagateSizeHints()"))) return;
  if (qtHandler)
    qtHandler(type, context, text);
  else
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

int usage(const char *why = nullptr) {
  if (why) std::cerr << "qora-render: " << why << "\n";
  std::cerr << "usage: qora-render INPUT [--variant 3d|m] [--drawing CAPTION]... [--case ID]\n"
               "                   [--png OUT.png] [--pdf OUT.pdf] [--paper PAPER]\n"
               "                   [--dxf OUT.dxf] [--size WxH] [--frame-only]\n"
               "  INPUT      a drawing file (.PLT, .PLE), a folder of input work files, or\n"
               "             with --variant m a .PLT (MInput) or a check file .PLM (MResult,\n"
               "             its .PLT of the same name beside it)\n"
               "  --drawing  an item of the drawing-kind list as the list shows it\n"
               "             (モーメント図, 支点反力図, ...), picked in the given order with\n"
               "             its dialogs' default answers\n"
               "  --case     the case (1, c2), mode (2) or check case (1 to 5, L, SX, SY,\n"
               "             S, LS) the drawings' case choice takes\n"
               "  --paper    the paper of the PDF as the printer set-up offers it\n"
               "             (default a4-landscape):";
  for (const std::string &name : qora::render::PaperNames())
    std::cerr << " " << name;
  std::cerr << "\n"
               "  --dxf      for input work folders only, as the program offers it\n";
  return 2;
}

} // namespace

int main(int argc, char **argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  std::string input, png, pdf, dxf;
  int width = 1600, height = 1000;
  bool allLayers = true;
  std::vector<std::string> captions;
  std::optional<std::string> caseId;
  qora::Variant variant = qora::Variant::ThreeD;
  qora::render::Paper paper;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
    if (a == "--png")
      png = value();
    else if (a == "--pdf")
      pdf = value();
    else if (a == "--paper") {
      const std::optional<qora::render::Paper> p = qora::render::PaperByName(value());
      if (!p) return usage("--paper takes a paper the printer set-up offers");
      paper = *p;
    } else if (a == "--dxf")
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
    } else if (a == "--drawing") {
      if (i + 1 >= argc) return usage("--drawing takes a caption of the drawing-kind list");
      captions.push_back(value());
    } else if (a == "--case") {
      if (i + 1 >= argc || !*argv[i + 1]) return usage("--case takes a case, mode or check case");
      caseId = value();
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

  qtHandler = qInstallMessageHandler(withoutSizeHintNotices);
  qora::platform::Application app(argc, argv);
  const bool picked = !captions.empty() || caseId;
  // The M kinds open only as the program opens them (the check file with
  // its drawing file and calculation designation): through its own start.
  if (picked || variant == qora::Variant::M) {
    if (picked && !allLayers) return usage("--frame-only draws without --drawing and --case");
    QApplication::setQuitOnLastWindowClosed(false);
    qora::render::DrawingRequest request;
    request.input = input;
    request.variant = variant;
    request.captions = captions;
    request.caseId = caseId;
    request.frameLayers = !picked && allLayers;
    request.width = width, request.height = height;
    request.png = png, request.pdf = pdf, request.dxf = dxf;
    request.paper = paper;
    return qora::render::RunDrawings(request);
  }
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
  if (!pdf.empty() && !qora::render::WritePdf(r, pdf, error, paper)) {
    std::cerr << "qora-render: " << error << "\n";
    status = 1;
  }
  if (!dxf.empty() && !qora::render::WriteDxf(r, dxf, error)) {
    std::cerr << "qora-render: " << error << "\n";
    status = 1;
  }
  return status;
}
