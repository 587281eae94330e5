#pragma once
// A surface that draws with QPainter. As the screen surface it owns the
// window's persistent backing image (96 dpi); the printer surface reuses it on
// a printer device, so screen and paper share one drawing path and differ
// only in page and transform.
//
// The user scale maps drawing units to device pixels: x from `left` over
// `width`, y from `top` over `height` (a negative height puts Y up). Lines are
// one device pixel wide unless set wider, unsmoothed. Label fonts are sized in
// device pixels by their cell height and turned by their escapement. Fonts
// need a QGuiApplication.
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/surface.h"

class QPaintDevice;

namespace qora::engine {

// Font families for a face name as the package's settings give it: the
// usual Japanese system faces go to the installed IPA faces, any other face
// keeps its name with a Japanese face behind it for the characters it lacks.
QStringList fontFamiliesFor(const std::string &faceName);

class PainterSurface : public Surface {
public:
  // The screen: a backing image of width x height pixels filled with
  // `background`. The user scale starts as pixels (0, 0, width, height).
  PainterSurface(int width, int height, Colour background = rgb(255, 255, 255));
  ~PainterSurface() override;
  PainterSurface(const PainterSurface &) = delete;
  PainterSurface &operator=(const PainterSurface &) = delete;

  // The backing image with everything drawn so far (finishes pending
  // painting; drawing may go on afterwards).
  const QImage &image();
  // A new size: the picture is kept at the top left, new parts take the
  // background colour. The user scale is left as it is.
  void resize(int width, int height);
  void setBackground(Colour c) { background_ = c; }
  Colour background() const { return background_; }

  void setUserScale(const UserScale &s) override;
  UserScale userScale() const override { return scale_; }
  int pixelWidth() const override;
  int pixelHeight() const override;
  double twipsPerPixelX() const override;
  double twipsPerPixelY() const override;

  void setForeColour(Colour c) override { fore_ = c; }
  Colour foreColour() const override { return fore_; }
  void setLineStyle(LineStyle s) override;
  void setLineWidth(int pixels) override;
  void setDrawMode(DrawMode m) override;

  void line(double x1, double y1, double x2, double y2, Colour c) override;
  void circle(double x, double y, double r, Colour c) override;
  void arc(double x, double y, double r, double start, double end, Colour c) override;
  void clear(Colour c) override;

  void setCurrentPosition(double x, double y) override { cx_ = x, cy_ = y; }
  void currentPosition(double &x, double &y) const override { x = cx_, y = cy_; }
  void setTextAlign(TextAlign a) override { align_ = a; }
  TextAlign textAlign() const override { return align_; }
  void setBaseFont(const std::string &name, double points, bool bold = false, bool italic = false,
                   bool strikeOut = false, bool underline = false) override;
  const std::string &baseFontName() const override { return baseName_; }
  double baseFontSize() const override { return baseSize_; }
  void selectLabelFont(const LabelFont &f) override;
  void clearLabelFont() override { hasLabel_ = false; }
  const LabelFont *labelFont() const override { return hasLabel_ ? &label_ : nullptr; }
  void print(std::string_view text) override;
  double printedTextWidth(std::string_view text) override;
  double textWidth(std::string_view text) const override;
  double textHeight(std::string_view text) const override;

protected:
  // For surfaces on another paint device: attach it before drawing.
  PainterSurface();
  void attachDevice(QPaintDevice *device);
  // Begins painting on the device when not begun; false when it cannot.
  bool beginPainting();
  // Ends painting (for a printer this ends the document); false when the
  // device could not finish it.
  bool endPainting();
  bool painting() const { return painter_.isActive(); }

private:
  // A font ready to draw with: its metrics on this device, and a serial that
  // tells whether the painter already holds it (setting a font on a painter
  // makes Qt look its engine up again, which costs more than the text).
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  struct FontEntry {
    QFont font;
    QFontMetricsF metrics;
    std::uint64_t serial;
    // Advances of the texts placed by their right end or centre: a redraw
    // writes the same labels again, and measuring one shapes it once more.
    std::unordered_map<std::string, double, TextHash, std::equal_to<>> advances{};
  };
  // A label font without its escapement (labels turn by the painter's
  // transform, so one font serves every angle).
  struct CachedFont {
    LabelFont label;
    double baseSize; // a label font of height 0 takes the base font's size
    FontEntry entry;
  };
  // What the painter's pen was last set for.
  enum class PenUse { None, Line, Text };

  // Device position of a user-scale point.
  double toDeviceX(double x) const { return (x - scale_.left) * sx_; }
  double toDeviceY(double y) const { return (y - scale_.top) * sy_; }
  void updateFactors();
  void applyPen(Colour c);
  void applyTextPen();
  FontEntry makeEntry(const QFont &f);
  FontEntry &fontFor(const LabelFont &f);
  static double advanceOf(FontEntry &f, std::string_view text, const QString &s);
  QFont makeLabelFont(const LabelFont &f) const;

  QPaintDevice *device_ = nullptr;
  std::unique_ptr<QImage> image_; // the screen's backing image (screen only)
  QPainter painter_;
  Colour background_ = rgb(255, 255, 255);

  UserScale scale_;
  double sx_ = 1, sy_ = 1; // device pixels per user unit
  Colour fore_ = 0;
  LineStyle style_ = LineStyle::Solid;
  int lineWidth_ = 1;
  DrawMode mode_ = DrawMode::CopyPen;
  PenUse penUse_ = PenUse::None;
  Colour penColour_ = 0;

  double cx_ = 0, cy_ = 0;
  TextAlign align_;
  std::string baseName_;
  double baseSize_ = 9;
  bool baseBold_ = false, baseItalic_ = false, baseStrikeOut_ = false, baseUnderline_ = false;
  std::optional<FontEntry> base_;
  // The label font in force (kept as a value so a run of labels reuses its
  // storage).
  LabelFont label_;
  bool hasLabel_ = false;
  std::vector<CachedFont> fontCache_;
  std::size_t lastFont_ = 0; // the cache entry used last
  std::uint64_t fontSerial_ = 0;
  std::uint64_t painterFont_ = 0; // serial of the font set on the painter
};

} // namespace qora::engine
