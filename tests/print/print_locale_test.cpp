// A page printed by a program whose user works under a locale with the
// decimal comma (de_DE.UTF-8): the program's application object keeps the
// C library's numbers with the '.', so the moment values on the page read
// as they do everywhere else. The process takes the locale from its
// environment as the program does when it starts.
#include <QRegularExpression>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>

#include "data/result_loaders.h"
#include "diagrams/diagram_layers.h"
#include "engine/session.h"
#include "output/print_drawing.h"
#include "output/qt/printer_object.h"
#include "output/qt/printer_print.h"
#include "platform/qt/application.h"
#include "tests/print/pdf_words.h"
#include "tools/gen/frame_gen.h"
#include "tools/qora-render/render_session.h"

namespace {

namespace fs = std::filesystem;
using namespace qora;

TEST(PrintUnderTheUserLocale, MomentValuesKeepTheDecimalPointUnderAGermanLocale) {
  ::setenv("LC_ALL", "de_DE.UTF-8", 1);
  static int argc = 1;
  static char name[] = "test_print_locale";
  static char *argv[] = {name, nullptr};
  platform::Application app(argc, argv);
  // The user's language is taken (the locale is installed).
  const char *messages = std::setlocale(LC_MESSAGES, nullptr);
  ASSERT_STREQ(messages, "de_DE.UTF-8") << "the locale is not installed";

  const fs::path dir = fs::temp_directory_path() / ("qora_locale_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  gen::FrameShape shape;
  shape.baysX = 2;
  shape.baysY = 1;
  shape.storeys = 2;
  shape.numbering = gen::Numbering::Gaps;
  gen::Frame frame;
  ASSERT_TRUE(gen::buildFrame(shape, frame));
  ASSERT_TRUE(gen::writePlt((dir / "FRAME101.PLT").string(), frame));
  render::RenderSession r;
  std::string error;
  ASSERT_TRUE(render::OpenDataSet(r, (dir / "FRAME101.PLT").string(), error)) << error;
  ASSERT_TRUE(render::OpenFirstWindow(r, 640, 480, false));
  engine::Session &s = r.session;
  diagrams::RegisterStressLayers(s.layers);
  s.data.results.WindowCaseIds[0] = "2    ";
  ASSERT_TRUE(data::LoadStressResults(s.data, 0).ok());
  s.MomentOutput[0].ListMode = 3;
  s.MomentOutput[0].ShowValues = 1;
  s.currentView().Moment.Order = engine::LayerState::Pending;
  s.ViewDirty = 1;
  render::DrawScreen(r);

  const std::string pdf = (dir / "page.pdf").string();
  output::QtPrinterObject printer = output::QtPrinterObject::pdfWriter();
  output::PrinterPrintDevice device(printer, QString::fromStdString(pdf));
  s.draw.PrintMode = 1;
  ASSERT_TRUE(output::PrintDrawing(s, device));
  bool read = false;
  const auto words = testing_util::PdfWords(pdf, &read);
  ASSERT_TRUE(read) << "pdftotext -bbox " << pdf;
  static const QRegularExpression decimal(QStringLiteral("^-?[0-9]+\\.[0-9]*$"));
  static const QRegularExpression comma(QStringLiteral("[0-9],"));
  int decimals = 0;
  std::string all;
  for (const auto &w : words) {
    all += w.text + "\n";
    const QString word = QString::fromStdString(w.text);
    EXPECT_FALSE(comma.match(word).hasMatch()) << w.text;
    decimals += decimal.match(word).hasMatch();
  }
  EXPECT_GT(decimals, 3) << all;
  fs::remove_all(dir);
}

} // namespace
