#include "engine/dxf_entities.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <unistd.h>

#include "data/file_ops.h"
#include "data/model.h"
#include "platform/cp932.h"
#include "platform/durable_file.h"
#include "platform/message_box.h"

namespace qora::engine {
namespace {

constexpr std::size_t FlushThreshold = 1 << 18;
constexpr const char *CrLf = "\r\n";

bool isAscii(std::string_view s) {
  for (unsigned char c : s)
    if (c >= 0x80) return false;
  return true;
}

// The last complete line of `buffer` (its bytes without the line end).
std::string_view lastLineOf(std::string_view buffer) {
  if (buffer.size() >= 2 && buffer.substr(buffer.size() - 2) == CrLf) buffer.remove_suffix(2);
  const std::size_t start = buffer.rfind('\n');
  return start == std::string_view::npos ? buffer : buffer.substr(start + 1);
}

} // namespace

// --- number text -------------------------------------------------------------

void AppendDxfInteger(std::string &out, std::int16_t value) {
  char buf[8];
  int v = value;
  out += v < 0 ? '-' : ' ';
  auto r = std::to_chars(buf, buf + sizeof buf, v < 0 ? -v : v);
  out.append(buf, r.ptr);
}

void AppendDxfNumber(std::string &out, float value) {
  // A value that is not a number has no place in a drawing; it is written as
  // 0 rather than as text a reader rejects.
  if (!std::isfinite(value)) value = 0.0f;
  out += (value < 0.0f) ? '-' : ' ';
  float a = std::fabs(value);
  if (a == 0.0f) {
    out += '0';
    return;
  }
  // Seven significant digits, correctly rounded from the single value.
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 6);
  // buf holds "d.dddddde[+-]XX".
  char digits[7];
  digits[0] = buf[0];
  std::memcpy(digits + 1, buf + 2, 6);
  int n = 7;
  while (n > 1 && digits[n - 1] == '0')
    --n;
  const char *e = static_cast<const char *>(std::memchr(buf, 'e', std::size_t(r.ptr - buf)));
  int exponent = 0;
  std::from_chars(e[1] == '+' ? e + 2 : e + 1, r.ptr, exponent);

  if (exponent >= 7 || exponent <= -5) {
    out += digits[0];
    if (n > 1) {
      out += '.';
      out.append(digits + 1, std::size_t(n - 1));
    }
    out += 'E';
    out += exponent < 0 ? '-' : '+';
    int ae = exponent < 0 ? -exponent : exponent;
    if (ae < 10) out += '0';
    char eb[8];
    auto er = std::to_chars(eb, eb + sizeof eb, ae);
    out.append(eb, er.ptr);
    return;
  }
  if (exponent >= 0) {
    int whole = exponent + 1;
    if (n <= whole) {
      out.append(digits, std::size_t(n));
      out.append(std::size_t(whole - n), '0');
    } else {
      out.append(digits, std::size_t(whole));
      out += '.';
      out.append(digits + whole, std::size_t(n - whole));
    }
    return;
  }
  out += '.';
  out.append(std::size_t(-exponent - 1), '0');
  out.append(digits, std::size_t(n));
}

std::string DxfNumberText(float value) {
  std::string s;
  AppendDxfNumber(s, value);
  return s;
}

// --- the file ----------------------------------------------------------------

DxfLineWriter::~DxfLineWriter() {
  abandon();
}

bool DxfLineWriter::open(const std::string &path, platform::MessageBoxes *messages) {
  abandon();
  messages_ = messages;
  finalPath_ = path;
  tempPath_ = path + ".tmp" + std::to_string(::getpid());
  failed_ = false;
  written_ = 0;
  buffer_.clear();
  buffer_.reserve(FlushThreshold + 4096);
  file_ = std::fopen(tempPath_.c_str(), "wb");
  if (!file_) {
    int err = errno;
    if (messages_)
      messages_->show(data::fileErrorMessage(path, std::strerror(err), data::TextCannotOpen));
    return false;
  }
  return true;
}

void DxfLineWriter::reportLineFailure(std::string_view line, int err) {
  if (failed_) return;
  failed_ = true;
  // The message names the line in the program's own text, not in file bytes.
  if (messages_)
    messages_->show(data::fileErrorMessage(platform::cp932ToUtf8(line), std::strerror(err),
                                           data::TextCannotWrite));
}

bool DxfLineWriter::flushBuffer() {
  if (buffer_.empty()) return true;
  errno = 0;
  const std::size_t n = std::fwrite(buffer_.data(), 1, buffer_.size(), file_);
  if (n != buffer_.size()) {
    const int err = errno ? errno : EIO;
    reportLineFailure(lastLineOf(buffer_), err);
    buffer_.clear();
    return false;
  }
  written_ += n;
  // The last line stays known until the device has taken the bytes.
  lastLine_.assign(lastLineOf(buffer_));
  buffer_.clear();
  return true;
}

bool DxfLineWriter::flush() {
  if (!file_ || failed_) return false;
  if (!flushBuffer()) return false;
  errno = 0;
  if (std::fflush(file_) != 0) {
    reportLineFailure(lastLine_, errno ? errno : EIO);
    return false;
  }
  return true;
}

bool DxfLineWriter::endLine() {
  buffer_ += CrLf;
  return buffer_.size() < FlushThreshold || flushBuffer();
}

bool DxfLineWriter::rawLine(std::string_view bytes) {
  if (!file_ || failed_) return false;
  buffer_.append(bytes);
  return endLine();
}

bool DxfLineWriter::textLine(std::string_view utf8) {
  if (!file_ || failed_) return false;
  if (isAscii(utf8))
    buffer_.append(utf8);
  else
    buffer_.append(platform::utf8ToCp932(utf8));
  return endLine();
}

bool DxfLineWriter::numberPair(std::string_view code, float value) {
  if (!rawLine(code)) return false;
  AppendDxfNumber(buffer_, value);
  return endLine();
}

bool DxfLineWriter::integerPair(std::string_view code, std::int16_t value) {
  if (!rawLine(code)) return false;
  AppendDxfInteger(buffer_, value);
  return endLine();
}

DxfLineWriter::Commit DxfLineWriter::commit() {
  if (!file_) return Commit::WriteFailed;
  Commit result = flush() ? Commit::Done : Commit::WriteFailed;
  // On the disk before the rename puts it in place: a power cut afterwards
  // cannot leave an empty drawing where the old one was.
  if (result == Commit::Done && platform::fileSystemCalls().fsync(::fileno(file_)) != 0) {
    const int err = errno ? errno : EIO;
    result = Commit::WriteFailed;
    if (messages_)
      messages_->show(
          data::fileErrorMessage(finalPath_, std::strerror(err), data::TextCannotWrite));
  }
  errno = 0;
  const int closeResult = std::fclose(file_);
  const int closeError = errno ? errno : EIO;
  file_ = nullptr;
  if (result == Commit::Done && closeResult != 0) {
    result = Commit::CloseFailed;
    if (messages_)
      messages_->show(data::fileErrorMessage(std::to_string(FileNumber), std::strerror(closeError),
                                             data::TextCannotClose, false));
  }
  std::string error;
  bool inPlace = false;
  if (result == Commit::Done && !platform::moveIntoPlace(tempPath_, finalPath_, error, &inPlace)) {
    // Once renamed the whole drawing is the file: only its safety on the disk
    // is in doubt.
    if (!inPlace) result = Commit::WriteFailed;
    if (messages_)
      messages_->show(data::fileErrorMessage(
          finalPath_, error, inPlace ? data::TextWrittenUnconfirmed : data::TextCannotWrite));
  }
  if (result != Commit::Done) std::remove(tempPath_.c_str());
  tempPath_.clear();
  return result;
}

void DxfLineWriter::abandon() {
  if (file_) {
    std::fclose(file_);
    file_ = nullptr;
  }
  if (!tempPath_.empty()) std::remove(tempPath_.c_str());
  tempPath_.clear();
  buffer_.clear();
}

// --- layer names and scale ---------------------------------------------------

DxfLayerNameTable DefaultDxfLayerNames() {
  return {"",       "Node",    "Beam",   "Truss", "Wall", "Tandoku", "NodeNo",
          "BeamNo", "TrussNo", "WallNo", "Bound", "Sect", "BemEnd",  "Title"};
}

void ComputeDxfScale(DxfState &dxf, const data::ModelTables &model) {
  const auto &box = model.NodeBoundingBox;
  float xRange = box[1] - box[0];
  float yRange = box[3] - box[2];
  if (xRange == 0.0f) xRange = 0.00001f;
  if (yRange == 0.0f) yRange = 0.00001f;
  float scale = 927.2f / xRange;
  float candidate = 672.8f / yRange;
  if (candidate < scale) scale = candidate;
  // A model whose box holds no finite extent (no nodes read) still gets a
  // usable factor rather than infinity or NaN.
  if (!std::isfinite(scale) || scale == 0.0f) scale = 1.0f;
  dxf.DxfScale = scale;
}

// --- entity writers ------------------------------------------------------------

namespace {

// The product is formed in double precision and brought to single, so a
// point given as 830 / DxfScale comes back as 830.
float scaled(const DxfState &dxf, float v) {
  return static_cast<float>(double(v) * double(dxf.DxfScale));
}

DxfPoint scaled(const DxfState &dxf, const DxfPoint &p) {
  return {scaled(dxf, p.x), scaled(dxf, p.y), scaled(dxf, p.z)};
}

// Writes the pairs through `w`; stops at the first failed line.
struct EntityLines {
  DxfLineWriter &w;
  bool ok = true;
  void raw(std::string_view s) {
    if (ok) ok = w.rawLine(s);
  }
  void text(std::string_view s) {
    if (ok) ok = w.textLine(s);
  }
  void number(std::string_view code, float v) {
    if (ok) ok = w.numberPair(code, v);
  }
  void integer(std::string_view code, std::int16_t v) {
    if (ok) ok = w.integerPair(code, v);
  }
  // One point as its x, y and z pairs.
  void point(std::string_view x, std::string_view y, std::string_view z, const DxfPoint &p) {
    number(x, p.x);
    number(y, p.y);
    number(z, p.z);
  }
};

void finish(DxfState &dxf, const EntityLines &lines) {
  if (!lines.ok) dxf.DxfWriteError = 1;
}

} // namespace

void WriteDxfLine(DxfState &dxf) {
  if (!dxf.DxfFileNumber) return;
  const auto &p = dxf.DxfEntityParameters;
  EntityLines l{*dxf.DxfFileNumber};
  l.raw("  0");
  l.raw("LINE");
  l.raw("  8");
  l.text(p.LineLayer);
  l.raw("  6");
  l.text(p.LineType);
  l.integer(" 62", p.LineColour);
  l.point(" 10", " 20", " 30", scaled(dxf, p.LineStart));
  l.point(" 11", " 21", " 31", scaled(dxf, p.LineEnd));
  finish(dxf, l);
}

void WriteDxfCircle(DxfState &dxf) {
  if (!dxf.DxfFileNumber) return;
  const auto &p = dxf.DxfEntityParameters;
  EntityLines l{*dxf.DxfFileNumber};
  l.raw("  0");
  l.raw("CIRCLE");
  l.raw("  8");
  l.text(p.CircleLayer);
  l.integer(" 62", p.CircleColour);
  l.point(" 210", " 220", " 230", p.CircleExtrusion);
  l.point(" 10", " 20", " 30", scaled(dxf, p.CircleCentre));
  l.number(" 40", p.CircleRadius);
  finish(dxf, l);
}

void WriteDxfText(DxfState &dxf) {
  if (!dxf.DxfFileNumber) return;
  const auto &p = dxf.DxfEntityParameters;
  EntityLines l{*dxf.DxfFileNumber};
  l.raw("  0");
  l.raw("TEXT");
  l.raw("  8");
  l.text(p.TextLayer);
  l.integer(" 72", p.TextAlignH);
  l.integer(" 73", p.TextAlignV);
  l.point(" 210", " 220", " 230", p.TextExtrusion);
  l.point(" 10", " 20", " 30", scaled(dxf, p.TextFirstPoint));
  l.point(" 11", " 21", " 31", scaled(dxf, p.TextSecondPoint));
  l.number(" 40", p.TextHeight);
  l.number(" 41", p.TextWidthFactor);
  l.raw("  1");
  l.text(p.TextValue);
  l.number(" 50", p.TextRotation);
  l.number(" 51", p.TextOblique);
  l.integer(" 62", p.TextColour);
  finish(dxf, l);
}

void SetDxfLabelTextValues(DxfState &dxf, const std::string &layer, std::int16_t colour,
                           std::int16_t alignH, std::int16_t alignV) {
  DxfEntityParameters &values = dxf.DxfEntityParameters;
  values.TextLayer = layer;
  values.TextColour = colour;
  values.TextAlignH = alignH;
  values.TextAlignV = alignV;
  values.TextExtrusion = {0, -1, 0};
  values.TextHeight = 10.0f;
  values.TextWidthFactor = 0.5f;
  values.TextRotation = 0;
  values.TextOblique = 0;
}

float DxfTextWidth(const DxfState &dxf, std::size_t length) {
  const float scale = dxf.DxfScale;
  if (!(scale != 0) || !std::isfinite(scale)) return 0.0f;
  return float(length) * 10 * 0.7f / scale;
}

void WriteDxfNodeCircles(DxfState &dxf, float x, float y, float z) {
  auto &p = dxf.DxfEntityParameters;
  p.CircleExtrusion = {1, 0, 0};
  p.CircleCentre = DxfObjectYZ(x, y, z);
  WriteDxfCircle(dxf);
  p.CircleExtrusion = {0, -1, 0};
  p.CircleCentre = DxfObjectXZ(x, y, z);
  WriteDxfCircle(dxf);
  p.CircleExtrusion = {0, 0, 1};
  p.CircleCentre = {x, y, z};
  WriteDxfCircle(dxf);
}

} // namespace qora::engine
