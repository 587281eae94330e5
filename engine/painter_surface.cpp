#include "engine/painter_surface.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QString>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/font_substitutes.h"

namespace qora::engine {

namespace {

constexpr double TwipsPerInch = 1440.0;
constexpr int ScreenDpi = 96;
constexpr double TwoPi = 6.283185307179586;
constexpr std::size_t FontCacheSize = 16;
// Enough for the member numbers of a large frame; a font with more
// different texts starts its table afresh.
constexpr std::size_t AdvanceCacheSize = 1 << 15;

QColor toQColor(Colour c) {
  return QColor(int(c & 255), int(c >> 8 & 255), int(c >> 16 & 255));
}

Qt::PenStyle toPenStyle(LineStyle s) {
  switch (s) {
  case LineStyle::Dash:
    return Qt::DashLine;
  case LineStyle::Dot:
    return Qt::DotLine;
  case LineStyle::DashDot:
    return Qt::DashDotLine;
  case LineStyle::DashDotDot:
    return Qt::DashDotDotLine;
  default:
    return Qt::SolidLine;
  }
}

double degrees(double radians) {
  return radians * 180.0 / 3.141592653589793;
}

} // namespace

QStringList fontFamiliesFor(const std::string &faceName) {
  const QString fallback = QString::fromUtf8(platform::FallbackJapaneseFace.data(),
                                             qsizetype(platform::FallbackJapaneseFace.size()));
  const QString face = QString::fromStdString(faceName).trimmed();
  for (const auto &k : platform::FontSubstitutes)
    if (face == QString::fromUtf8(k.face.data(), qsizetype(k.face.size())))
      return {QString::fromUtf8(k.installed.data(), qsizetype(k.installed.size())), face};
  if (face.isEmpty()) return {fallback};
  return {face, fallback};
}

PainterSurface::PainterSurface(int width, int height, Colour background) : background_(background) {
  image_ = std::make_unique<QImage>(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
  const int dpm = int(std::lround(ScreenDpi / 0.0254));
  image_->setDotsPerMeterX(dpm);
  image_->setDotsPerMeterY(dpm);
  image_->fill(toQColor(background_));
  device_ = image_.get();
  scale_ = {0, 0, double(image_->width()), double(image_->height())};
  updateFactors();
  setBaseFont("ＭＳ ゴシック", 9);
}

PainterSurface::PainterSurface() {
  setBaseFont("ＭＳ ゴシック", 9);
}

PainterSurface::~PainterSurface() {
  endPainting();
}

void PainterSurface::attachDevice(QPaintDevice *device) {
  endPainting();
  device_ = device;
  // Metrics depend on the device's resolution.
  fontCache_.clear();
  lastFont_ = 0;
  if (base_) base_ = makeEntry(base_->font);
  updateFactors();
}

bool PainterSurface::beginPainting() {
  if (painter_.isActive()) return true;
  if (!device_ || !painter_.begin(device_)) return false;
  penUse_ = PenUse::None;
  painterFont_ = 0;
  painter_.setBrush(Qt::NoBrush);
  painter_.setBackgroundMode(Qt::TransparentMode);
  setDrawMode(mode_);
  return true;
}

bool PainterSurface::endPainting() {
  return !painter_.isActive() || painter_.end();
}

const QImage &PainterSurface::image() {
  endPainting();
  static const QImage none;
  return image_ ? *image_ : none;
}

void PainterSurface::resize(int width, int height) {
  if (!image_) return;
  width = std::max(1, width);
  height = std::max(1, height);
  if (width == image_->width() && height == image_->height()) return;
  endPainting();
  auto next = std::make_unique<QImage>(width, height, QImage::Format_RGB32);
  next->setDotsPerMeterX(image_->dotsPerMeterX());
  next->setDotsPerMeterY(image_->dotsPerMeterY());
  next->fill(toQColor(background_));
  {
    QPainter p(next.get());
    p.drawImage(0, 0, *image_);
  }
  image_ = std::move(next);
  device_ = image_.get();
  updateFactors();
}

int PainterSurface::pixelWidth() const {
  return device_ ? device_->width() : 0;
}
int PainterSurface::pixelHeight() const {
  return device_ ? device_->height() : 0;
}

double PainterSurface::twipsPerPixelX() const {
  return TwipsPerInch /
         (device_ && device_->logicalDpiX() > 0 ? device_->logicalDpiX() : ScreenDpi);
}
double PainterSurface::twipsPerPixelY() const {
  return TwipsPerInch /
         (device_ && device_->logicalDpiY() > 0 ? device_->logicalDpiY() : ScreenDpi);
}

void PainterSurface::setUserScale(const UserScale &s) {
  scale_ = s;
  updateFactors();
}

void PainterSurface::updateFactors() {
  sx_ = scale_.width != 0 ? pixelWidth() / scale_.width : 1;
  sy_ = scale_.height != 0 ? pixelHeight() / scale_.height : 1;
}

void PainterSurface::setLineStyle(LineStyle s) {
  if (s == style_) return;
  style_ = s;
  if (penUse_ == PenUse::Line) penUse_ = PenUse::None;
}

void PainterSurface::setLineWidth(int pixels) {
  pixels = std::max(1, pixels);
  if (pixels == lineWidth_) return;
  lineWidth_ = pixels;
  if (penUse_ == PenUse::Line) penUse_ = PenUse::None;
}

void PainterSurface::setDrawMode(DrawMode m) {
  mode_ = m;
  if (!painter_.isActive()) return;
  const bool rasterOps =
      painter_.paintEngine() && painter_.paintEngine()->hasFeature(QPaintEngine::RasterOpModes);
  painter_.setCompositionMode(m == DrawMode::Invert && rasterOps
                                  ? QPainter::RasterOp_NotDestination
                                  : QPainter::CompositionMode_SourceOver);
}

void PainterSurface::applyPen(Colour c) {
  if (penUse_ == PenUse::Line && penColour_ == c) return;
  // As on the platform, only a one-pixel pen keeps its dash pattern.
  QPen pen(toQColor(c), lineWidth_, lineWidth_ > 1 ? Qt::SolidLine : toPenStyle(style_));
  pen.setCosmetic(true);
  painter_.setPen(pen);
  penColour_ = c;
  penUse_ = PenUse::Line;
}

void PainterSurface::applyTextPen() {
  // Text takes the fore colour in a solid pen. Glyphs use only the pen's
  // colour, so a solid line pen of that colour serves as well and labels
  // between lines of their colour cost no pen change.
  if (penColour_ == fore_ &&
      (penUse_ == PenUse::Text ||
       (penUse_ == PenUse::Line && (lineWidth_ > 1 || style_ == LineStyle::Solid))))
    return;
  painter_.setPen(QPen(toQColor(fore_)));
  penColour_ = fore_;
  penUse_ = PenUse::Text;
}

void PainterSurface::line(double x1, double y1, double x2, double y2, Colour c) {
  if (!beginPainting()) return;
  applyPen(c);
  painter_.drawLine(QPointF(toDeviceX(x1), toDeviceY(y1)), QPointF(toDeviceX(x2), toDeviceY(y2)));
}

void PainterSurface::circle(double x, double y, double r, Colour c) {
  if (!beginPainting()) return;
  applyPen(c);
  const double rp = std::abs(r * sx_);
  painter_.drawEllipse(QPointF(toDeviceX(x), toDeviceY(y)), rp, rp);
}

void PainterSurface::arc(double x, double y, double r, double start, double end, Colour c) {
  if (!beginPainting()) return;
  applyPen(c);
  const QPointF centre(toDeviceX(x), toDeviceY(y));
  const double rp = std::abs(r * sx_);
  if (!std::isfinite(start) || !std::isfinite(end) || !std::isfinite(rp)) return;
  const double a0 = std::fmod(std::abs(start), TwoPi), a1 = std::fmod(std::abs(end), TwoPi);
  // Device Y runs down, so a counterclockwise angle has a negative sine.
  if (start < 0) painter_.drawLine(centre, centre + QPointF(rp * std::cos(a0), -rp * std::sin(a0)));
  if (end < 0) painter_.drawLine(centre, centre + QPointF(rp * std::cos(a1), -rp * std::sin(a1)));
  double sweep = a1 - a0;
  if (sweep <= 0) sweep += TwoPi;
  const QRectF box(centre.x() - rp, centre.y() - rp, 2 * rp, 2 * rp);
  painter_.drawArc(box, int(std::lround(degrees(a0) * 16)), int(std::lround(degrees(sweep) * 16)));
}

void PainterSurface::clear(Colour c) {
  if (!beginPainting()) return;
  const auto mode = painter_.compositionMode();
  painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter_.fillRect(QRect(0, 0, pixelWidth(), pixelHeight()), toQColor(c));
  painter_.setCompositionMode(mode);
}

void PainterSurface::setBaseFont(const std::string &name, double points, bool bold, bool italic,
                                 bool strikeOut, bool underline) {
  // Layers set their font before every run of labels; the same font again
  // keeps the one the painter holds.
  if (base_ && name == baseName_ && points == baseSize_ && bold == baseBold_ &&
      italic == baseItalic_ && strikeOut == baseStrikeOut_ && underline == baseUnderline_)
    return;
  baseName_ = name;
  baseSize_ = points;
  baseBold_ = bold;
  baseItalic_ = italic;
  baseStrikeOut_ = strikeOut;
  baseUnderline_ = underline;
  QFont f;
  f.setFamilies(fontFamiliesFor(name));
  f.setPointSizeF(points > 0 ? points : 9);
  f.setBold(bold);
  f.setItalic(italic);
  f.setStrikeOut(strikeOut);
  f.setUnderline(underline);
  base_ = makeEntry(f);
}

void PainterSurface::selectLabelFont(const LabelFont &f) {
  label_ = f;
  hasLabel_ = true;
}

PainterSurface::FontEntry PainterSurface::makeEntry(const QFont &f) {
  return {f, device_ ? QFontMetricsF(f, device_) : QFontMetricsF(f), ++fontSerial_};
}

QFont PainterSurface::makeLabelFont(const LabelFont &l) const {
  QFont f;
  f.setFamilies(fontFamiliesFor(l.faceName));
  f.setWeight(l.weight >= 600 ? QFont::Bold : QFont::Normal);
  f.setItalic(l.italic);
  f.setUnderline(l.underline);
  f.setStrikeOut(l.strikeOut);
  f.setHintingPreference(QFont::PreferNoHinting);
  if (l.height == 0) {
    f.setPointSizeF(baseSize_ > 0 ? baseSize_ : 9);
    return f;
  }
  // A positive height is the cell (ascent plus descent), a negative one the
  // character height; the font's pixel size is its em.
  // Pixel sizes beyond any picture are held to one that still renders.
  constexpr int MaxPixels = 10000;
  int em =
      int(std::clamp(std::abs(std::int64_t(l.height)), std::int64_t(1), std::int64_t(MaxPixels)));
  f.setPixelSize(em);
  if (l.height > 0 && device_) {
    QFontMetricsF m(f, device_);
    const double cell = m.ascent() + m.descent();
    if (cell > 0) em = std::clamp(int(std::lround(double(em) * em / cell)), 1, MaxPixels);
    f.setPixelSize(em);
  }
  // The width asks for a half-width character (a digit) that wide.
  if (l.width > 0 && device_) {
    const double digit = QFontMetricsF(f, device_).horizontalAdvance(QLatin1Char('0'));
    if (digit > 0) {
      const int stretch = std::clamp(int(std::lround(100.0 * l.width / digit)), 25, 400);
      if (std::abs(stretch - 100) > 2) f.setStretch(stretch);
    }
  }
  return f;
}

PainterSurface::FontEntry &PainterSurface::fontFor(const LabelFont &l) {
  auto matches = [&](const CachedFont &c) {
    const LabelFont &k = c.label;
    return k.height == l.height && k.width == l.width && k.weight == l.weight &&
           k.italic == l.italic && k.underline == l.underline && k.strikeOut == l.strikeOut &&
           k.faceName == l.faceName && (l.height != 0 || c.baseSize == baseSize_);
  };
  if (lastFont_ < fontCache_.size() && matches(fontCache_[lastFont_]))
    return fontCache_[lastFont_].entry;
  for (std::size_t i = 0; i < fontCache_.size(); ++i)
    if (matches(fontCache_[i])) {
      lastFont_ = i;
      return fontCache_[i].entry;
    }
  if (fontCache_.size() >= FontCacheSize) fontCache_.erase(fontCache_.begin());
  fontCache_.push_back({l, baseSize_, makeEntry(makeLabelFont(l))});
  lastFont_ = fontCache_.size() - 1;
  return fontCache_.back().entry;
}

double PainterSurface::advanceOf(FontEntry &f, std::string_view text, const QString &s) {
  if (const auto it = f.advances.find(text); it != f.advances.end()) return it->second;
  if (f.advances.size() >= AdvanceCacheSize) f.advances.clear();
  const double w = f.metrics.horizontalAdvance(s);
  f.advances.emplace(std::string(text), w);
  return w;
}

void PainterSurface::print(std::string_view text) {
  if (text.empty() || !beginPainting()) return;
  FontEntry &font = hasLabel_ ? fontFor(label_) : *base_;
  if (painterFont_ != font.serial) {
    painter_.setFont(font.font);
    painterFont_ = font.serial;
  }
  const QString s = QString::fromUtf8(text.data(), qsizetype(text.size()));
  const QFontMetricsF &m = font.metrics;
  double ox = 0, oy = 0;
  switch (align_.h) {
  case HAlign::Left:
    break;
  case HAlign::Center:
    ox = -advanceOf(font, text, s) / 2;
    break;
  case HAlign::Right:
    ox = -advanceOf(font, text, s);
    break;
  }
  switch (align_.v) {
  case VAlign::Top:
    oy = m.ascent();
    break;
  case VAlign::Baseline:
    break;
  case VAlign::Bottom:
    oy = -m.descent();
    break;
  }
  applyTextPen();
  const double dx = toDeviceX(cx_), dy = toDeviceY(cy_);
  const int escapement = hasLabel_ ? label_.escapement : 0;
  if (escapement == 0) {
    painter_.drawText(QPointF(dx + ox, dy + oy), s);
  } else {
    QTransform t;
    t.translate(dx, dy);
    t.rotate(-escapement / 10.0);
    painter_.setTransform(t);
    painter_.drawText(QPointF(ox, oy), s);
    painter_.resetTransform();
  }
}

double PainterSurface::textWidth(std::string_view text) const {
  if (!device_ || sx_ == 0) return 0;
  return base_->metrics.horizontalAdvance(QString::fromUtf8(text.data(), qsizetype(text.size()))) /
         std::abs(sx_);
}

double PainterSurface::printedTextWidth(std::string_view text) {
  if (!hasLabel_) return textWidth(text);
  if (!device_ || sx_ == 0) return 0;
  FontEntry &font = fontFor(label_);
  return advanceOf(font, text, QString::fromUtf8(text.data(), qsizetype(text.size()))) /
         std::abs(sx_);
}

double PainterSurface::textHeight(std::string_view) const {
  if (!device_ || sy_ == 0) return 0;
  return base_->metrics.height() / std::abs(sy_);
}

} // namespace qora::engine
