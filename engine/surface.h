#pragma once
// The one drawing surface every layer draws through, shaped after the
// picture box and the printer object the layers were written for: a user
// scale (drawing units, the screen's Y axis up, the printer's centimetres
// with Y down), a current position for text, a fore colour, a line style and
// width, a drawing mode and one selected label font.
//
// Implementations: the screen (QPainter on a window's backing image), the
// printer (QPrinter, a PDF file when no printer is set up) and a recording
// surface for tests. The DXF export does not draw through a surface: the
// frame layers write DXF entities themselves.
#include <cstdint>
#include <string>
#include <string_view>

namespace qora::engine {

// Colour in the platform's form &H00BBGGRR.
using Colour = std::uint32_t;
constexpr Colour rgb(int r, int g, int b) {
  return Colour(r & 255) | Colour(g & 255) << 8 | Colour(b & 255) << 16;
}

// A label font as the layers ask for it: face name (UTF-8), cell height and
// width in device pixels, escapement in tenths of a degree (counterclockwise),
// weight 400 or 700, styles.
struct LabelFont {
  std::string faceName;
  int height = 0;
  int width = 0;
  int escapement = 0;
  int weight = 400;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  bool operator==(const LabelFont &) const = default;
};

// Anchor of text relative to the current position (the SetTextAlign flags the
// layers use): horizontal left/centre/right, vertical top/baseline/bottom.
enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Baseline, Bottom };
struct TextAlign {
  HAlign h = HAlign::Left;
  VAlign v = VAlign::Top;
  bool operator==(const TextAlign &) const = default;
};

// The platform's text-alignment flags as the layers write them: 0 left/top,
// 2 right, 6 centre; 8 bottom, 24 baseline (e.g. 10 right and bottom).
TextAlign textAlignFromFlags(int flags);
int textAlignFlags(TextAlign a);

// Line styles of the platform (solid, dash, dot, dash-dot, dash-dot-dot).
enum class LineStyle { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4 };
// Drawing modes the layers use: copy the pen, or invert (rubber bands).
enum class DrawMode { CopyPen, Invert };

struct UserScale {
  double left = 0, top = 0, width = 1, height = 1; // height < 0: Y up
};

class Surface {
public:
  virtual ~Surface() = default;

  // Coordinates --------------------------------------------------------------
  virtual void setUserScale(const UserScale &s) = 0;
  virtual UserScale userScale() const = 0;
  // Size of the surface in device pixels, and the platform's twips per pixel
  // (1440 twips to the inch).
  virtual int pixelWidth() const = 0;
  virtual int pixelHeight() const = 0;
  virtual double twipsPerPixelX() const = 0;
  virtual double twipsPerPixelY() const = 0;

  // Pen ----------------------------------------------------------------------
  virtual void setForeColour(Colour c) = 0;
  virtual Colour foreColour() const = 0;
  virtual void setLineStyle(LineStyle s) = 0;
  virtual void setLineWidth(int pixels) = 0;
  virtual void setDrawMode(DrawMode m) = 0;

  // Drawing, in user-scale coordinates ---------------------------------------
  virtual void line(double x1, double y1, double x2, double y2, Colour c) = 0;
  // Full circle; radius in user-scale units of x.
  virtual void circle(double x, double y, double r, Colour c) = 0;
  // Arc from `start` to `end`, radians counterclockwise from +X as seen on
  // the output (whichever way the user scale's Y runs); a negative angle
  // also draws the radius to that end, as the platform's circle does. The
  // default draws it as a polyline.
  virtual void arc(double x, double y, double r, double start, double end, Colour c);
  // Fills the whole surface with `c` (clearing a picture).
  virtual void clear(Colour c) = 0;

  // Text ---------------------------------------------------------------------
  virtual void setCurrentPosition(double x, double y) = 0;
  virtual void currentPosition(double &x, double &y) const = 0;
  virtual void setTextAlign(TextAlign a) = 0;
  virtual TextAlign textAlign() const = 0;
  // The surface's own font (font name, size in points, styles), as the
  // picture box's Font properties.
  virtual void setBaseFont(const std::string &name, double points, bool bold = false,
                           bool italic = false, bool strikeOut = false, bool underline = false) = 0;
  virtual const std::string &baseFontName() const = 0;
  virtual double baseFontSize() const = 0;
  // Selects a label font (rotated text); the base font is used again after
  // clearLabelFont().
  virtual void selectLabelFont(const LabelFont &f) = 0;
  virtual void clearLabelFont() = 0;
  // The label font in force, or null while the base font is used.
  virtual const LabelFont *labelFont() const = 0;
  // Prints `text` at the current position with the alignment and font in
  // force, and moves nothing.
  virtual void print(std::string_view text) = 0;
  // Extent of `text` in the base font, in user-scale units.
  virtual double textWidth(std::string_view text) const = 0;
  virtual double textHeight(std::string_view text) const = 0;
  // Width of `text` as print() draws it: in the label font in force, else
  // in the base font. A label font is made to a whole pixel height, so it
  // can be a little wider or narrower than the base font of its size.
  virtual double printedTextWidth(std::string_view text) { return textWidth(text); }
};

} // namespace qora::engine
