#pragma once
// A surface that draws nothing and records every drawing call with the state
// it was made in, for tests of the primitives, the layers and the dispatcher.
// Text metrics are fixed and simple: a character is half as wide as the font
// is high, the base font is (points * 20 / twips per pixel) pixels high.
#include <optional>
#include <string>
#include <vector>

#include "engine/surface.h"

namespace qora::engine {

struct RecordedCall {
  enum class Kind { Line, Circle, Arc, Text, Clear };
  Kind kind = Kind::Line;
  // Line: (x1, y1) to (x2, y2). Circle and arc: centre (x1, y1). Text: the
  // current position in (x1, y1). All in user-scale units.
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  double radius = 0, start = 0, end = 0;
  Colour colour = 0; // line, circle, arc, clear: the colour passed; text: the fore colour
  std::string text;
  TextAlign align;
  std::optional<LabelFont> labelFont; // text: the label font in force, if any
  std::string baseFontName;           // text: the surface's own font
  double baseFontSize = 0;
  LineStyle lineStyle = LineStyle::Solid;
  int lineWidth = 1;
  DrawMode drawMode = DrawMode::CopyPen;
};

class RecordingSurface : public Surface {
public:
  // A surface of width x height pixels at `twipsPerPixel` (15: 96 dpi).
  RecordingSurface(int width = 800, int height = 600, double twipsPerPixel = 15);

  const std::vector<RecordedCall> &calls() const { return calls_; }
  void clearCalls() { calls_.clear(); }
  // The recorded calls of one kind, in order.
  std::vector<RecordedCall> callsOf(RecordedCall::Kind kind) const;

  void setUserScale(const UserScale &s) override { scale_ = s; }
  UserScale userScale() const override { return scale_; }
  int pixelWidth() const override { return width_; }
  int pixelHeight() const override { return height_; }
  double twipsPerPixelX() const override { return twips_; }
  double twipsPerPixelY() const override { return twips_; }

  void setForeColour(Colour c) override { fore_ = c; }
  Colour foreColour() const override { return fore_; }
  void setLineStyle(LineStyle s) override { style_ = s; }
  void setLineWidth(int pixels) override { width_px_ = pixels; }
  void setDrawMode(DrawMode m) override { mode_ = m; }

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
  const std::string &baseFontName() const override { return fontName_; }
  double baseFontSize() const override { return fontSize_; }
  void selectLabelFont(const LabelFont &f) override { label_ = f; }
  void clearLabelFont() override { label_.reset(); }
  const LabelFont *labelFont() const override { return label_ ? &*label_ : nullptr; }
  void print(std::string_view text) override;
  double textWidth(std::string_view text) const override;
  double textHeight(std::string_view text) const override;

private:
  RecordedCall base(RecordedCall::Kind kind) const;

  int width_, height_;
  double twips_;
  UserScale scale_;
  Colour fore_ = 0;
  LineStyle style_ = LineStyle::Solid;
  int width_px_ = 1;
  DrawMode mode_ = DrawMode::CopyPen;
  double cx_ = 0, cy_ = 0;
  TextAlign align_;
  std::string fontName_ = "ＭＳ ゴシック";
  double fontSize_ = 9;
  std::optional<LabelFont> label_;
  std::vector<RecordedCall> calls_;
};

} // namespace qora::engine
