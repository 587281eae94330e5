#pragma once
// The DXF entity writers the frame-model layers call while a drawing is
// exported: the shared entity values, the model-to-DXF scale and the open
// file. The file framing (header, tables, trailer) and the export command
// live in the output library; these are the parts the engine needs.
//
// Text is UTF-8 inside the program and code page 932 in the file; numbers are
// written as the package's plain number text (see AppendDxfNumber).
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace qora::platform {
class MessageBoxes;
}
namespace qora::data {
struct ModelTables;
}

namespace qora::engine {

struct DxfPoint {
  float x = 0, y = 0, z = 0;
};

// The values of the next entity. Each writer reads only its own group; a
// value stays set until the caller sets it again.
struct DxfEntityParameters {
  std::string LineLayer;
  std::string LineType;
  std::int16_t LineColour = 0;
  DxfPoint LineStart, LineEnd; // model units, scaled when written

  std::string CircleLayer;
  std::int16_t CircleColour = 0;
  DxfPoint CircleExtrusion; // not scaled
  DxfPoint CircleCentre;    // object coordinates, model units, scaled
  float CircleRadius = 0;   // drawing units, not scaled

  std::string TextLayer;
  std::int16_t TextColour = 0;
  std::int16_t TextAlignH = 0; // 0 left, 1 centre, 2 right
  std::int16_t TextAlignV = 0; // 1 bottom, 3 top
  DxfPoint TextExtrusion;      // not scaled
  DxfPoint TextFirstPoint;     // object coordinates, model units, scaled
  DxfPoint TextSecondPoint;    // object coordinates, model units, scaled
  float TextHeight = 0;
  float TextWidthFactor = 0;
  std::string TextValue;
  float TextRotation = 0; // degrees
  float TextOblique = 0;  // degrees
};

// A DXF text file being written: lines end with CR LF, text is converted to
// code page 932. The lines go to a temporary file beside the target, which
// replaces the target only when everything was written, so a failed export
// never destroys an earlier file. A failed line shows the line-write message
// once; later lines of the same file fail silently (one disk-full message,
// not one per entity).
class DxfLineWriter {
public:
  DxfLineWriter() = default;
  ~DxfLineWriter();
  DxfLineWriter(const DxfLineWriter &) = delete;
  DxfLineWriter &operator=(const DxfLineWriter &) = delete;

  // Opens the temporary file for `path`. On failure shows the open message
  // (path, error text, "ﾌｧｲﾙが開けません。") and returns false.
  bool open(const std::string &path, platform::MessageBoxes *messages);
  bool isOpen() const { return file_ != nullptr; }
  bool failed() const { return failed_; }

  // Writes one line of program text (UTF-8, converted to CP932).
  bool textLine(std::string_view utf8);
  // Writes one line that is already in its file form (ASCII).
  bool rawLine(std::string_view bytes);
  // Writes a group-code line and a number value line.
  bool numberPair(std::string_view code, float value);
  bool integerPair(std::string_view code, std::int16_t value);

  // Hands everything written so far to the device; false (after the line
  // message) when it cannot be written.
  bool flush();

  // Flushes, closes and moves the file into place. A write failure shows the
  // line message, a close failure the close message; the target is then left
  // as it was. A folder that cannot be flushed after the rename is told, and
  // the commit is Done.
  enum class Commit { Done, WriteFailed, CloseFailed };
  Commit commit();
  // Closes and removes the temporary file; the target is left as it was.
  void abandon();

  // Total bytes written so far (for the benchmark's baseline).
  std::size_t bytesWritten() const { return written_; }

private:
  // The file number the close message names.
  static constexpr int FileNumber = 1;

  bool flushBuffer();
  bool endLine();
  void reportLineFailure(std::string_view line, int err);

  std::FILE *file_ = nullptr;
  std::string buffer_;
  std::string lastLine_; // the last line handed to the device
  std::string tempPath_, finalPath_;
  platform::MessageBoxes *messages_ = nullptr;
  bool failed_ = false;
  std::size_t written_ = 0;
};

// DXF layer names, entries 1 to 13 (entry 0 unused).
using DxfLayerNameTable = std::array<std::string, 14>;
DxfLayerNameTable DefaultDxfLayerNames();

// Index of each entry of the layer-name table.
enum DxfLayer : int {
  DxfLayerNode = 1,
  DxfLayerBeam = 2,
  DxfLayerTruss = 3,
  DxfLayerWall = 4,
  DxfLayerIndependentNode = 5,
  DxfLayerNodeNumber = 6,
  DxfLayerBeamNumber = 7,
  DxfLayerTrussNumber = 8,
  DxfLayerWallNumber = 9,
  DxfLayerBound = 10,
  DxfLayerSection = 11,
  DxfLayerMemberEnd = 12,
  DxfLayerTitle = 13,
};

// The export's shared state: what the original kept as the DXF module's
// globals. Lives in the engine session so the frame layers can reach it.
struct DxfState {
  float DxfScale = 1.0f;
  std::int16_t DxfWriteError = 0;
  std::string DxfOutputPath;
  // 1 when the layer-name dialog ended without a confirmed file (the export
  // is then skipped), 0 when a file was chosen.
  std::int16_t DxfCancelled = 0;
  DxfLayerNameTable DxfLayerNames = DefaultDxfLayerNames();
  ::qora::engine::DxfEntityParameters DxfEntityParameters;
  DxfLineWriter *DxfFileNumber = nullptr; // the open file while an export runs
};

// Sets DxfScale from the model's plan extent: the smaller of 927.2 / x range
// and 672.8 / y range, a range of exactly 0 counted as 0.00001.
void ComputeDxfScale(DxfState &dxf, const data::ModelTables &model);

// The entity writers: one entity from DxfEntityParameters to DxfFileNumber.
// At the first line that fails the rest of the entity is skipped and
// DxfWriteError is set to 1. Without an open file they do nothing.
void WriteDxfLine(DxfState &dxf);
void WriteDxfCircle(DxfState &dxf);
void WriteDxfText(DxfState &dxf);

// Number text of the file: a blank before a value that is not negative, a
// minus sign before a negative one; single-precision values rounded to 7
// significant digits, "." as the mark, no trailing zeros, no 0 before the
// mark, exponent form when more than 7 digits stand before the mark or the
// value is too small for the plain form.
void AppendDxfNumber(std::string &out, float value);
void AppendDxfInteger(std::string &out, std::int16_t value);
std::string DxfNumberText(float value);

// Object coordinates of a model point for the extrusion directions the frame
// layers use (the arbitrary-axis rule of DXF).
inline DxfPoint DxfObjectXZ(float x, float y, float z) {
  return {x, z, -y};
} // (0,-1,0)
inline DxfPoint DxfObjectYZ(float x, float y, float z) {
  return {y, z, x};
} // (1,0,0)

// Width in model units of a label of `length` characters in the frame
// layers' TEXT entities: 0.7 times the height 10 per character, in drawing
// units, divided by DxfScale (0 when the scale is not usable).
float DxfTextWidth(const DxfState &dxf, std::size_t length);

// The text values of a frame-layer label: on `layer` in `colour`, upright in
// the vertical x-z plane (extrusion (0, -1, 0)), height 10, width factor 0.5,
// no rotation or slant, justified by `alignH` and `alignV`.
void SetDxfLabelTextValues(DxfState &dxf, const std::string &layer, std::int16_t colour,
                           std::int16_t alignH, std::int16_t alignV);

// The three circles of a node mark, one per coordinate plane, on the layer
// and with the colour and radius already set in the circle values.
void WriteDxfNodeCircles(DxfState &dxf, float x, float y, float z);

} // namespace qora::engine
