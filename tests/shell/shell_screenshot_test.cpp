// One picture of the main window with a drawing window of the generated
// sample frame, compared with the stored reference within a tolerance (font
// rendering may differ by a few pixels between machines).
#include "shell_fixture.h"

#include <QImage>
#include <QMdiSubWindow>
#include <cstdlib>

#include "shell/drawing_window.h"

namespace qora::shell::testing {
namespace {

// Share of pixels whose colour differs by more than `channelTolerance` in
// any channel.
double differingShare(const QImage &a, const QImage &b, int channelTolerance) {
  if (a.size() != b.size()) return 1.0;
  long differing = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      if (std::abs(qRed(p) - qRed(q)) > channelTolerance ||
          std::abs(qGreen(p) - qGreen(q)) > channelTolerance ||
          std::abs(qBlue(p) - qBlue(q)) > channelTolerance)
        ++differing;
    }
  return double(differing) / (double(a.width()) * a.height());
}

class ShellScreenshot : public ShellFixture {};

TEST_F(ShellScreenshot, MainWindowWithTheSampleFrame) {
  ASSERT_TRUE(startOnFrame());
  QImage shot = window->grab().toImage().convertToFormat(QImage::Format_RGB32);

  const std::string refPath = std::string(QORA_SHELL_REFERENCE_DIR) + "/main_window.png";
  if (const char *out = std::getenv("QORA_SHELL_SCREENSHOT_OUT")) shot.save(out);
  QImage ref(QString::fromStdString(refPath));
  ASSERT_FALSE(ref.isNull()) << "missing reference " << refPath;
  ref = ref.convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(shot.size(), ref.size());
  EXPECT_LT(differingShare(shot, ref, 40), 0.02);
}

} // namespace
} // namespace qora::shell::testing
