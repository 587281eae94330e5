#pragma once
// Byte layouts of the analysis package's record files: the framing (a marker
// byte before and after the data), the two control records and the model
// records in their long and short forms, and the result records of the
// drawing files. Every value is little-endian and records are packed. Text
// fields are code page 932 bytes here; they are converted to UTF-8 only where
// a reader turns them into model text.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace qora::data {

using Bytes = std::vector<unsigned char>;

// Record sizes in bytes, markers included.
constexpr std::size_t ControlRecordSize = 130;
constexpr std::size_t ControlRecord2Size = 42;
constexpr std::size_t ControlFileSize = ControlRecordSize + ControlRecord2Size;
constexpr std::size_t SectionRecordSize = 27;
constexpr std::size_t NodeRecordSize = 22;
constexpr std::size_t NodeRecordShortSize = 18;
constexpr std::size_t BeamRecordSize = 54;
constexpr std::size_t MemberRecordShortSize = 30;
constexpr std::size_t TrussRecordSize = 38;
constexpr std::size_t WallRecordSize = 90;
constexpr std::size_t WallRecordShortSize = 86;
constexpr std::size_t DispRecordSize = 50;
constexpr std::size_t TrussResultRecordSize = 62;
constexpr std::size_t WallResultRecordSize = 50;
constexpr std::size_t EigenRecordSize = 14;
constexpr std::size_t StrsRecordSize = 48;
constexpr std::size_t Str2RecordSize = 1092;
constexpr int MaxMemberPoints = 21; // rows of a Str2Record
constexpr int Str2Columns = 13;

// The only version a drawing file may carry.
constexpr std::string_view DrawingFileVersion = "WIN= 5.0";

// Little-endian scalar access at a byte address. The callers check bounds.
inline std::int32_t getI32(const unsigned char *p) {
  return static_cast<std::int32_t>(std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 |
                                   std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24);
}
inline float getF32(const unsigned char *p) {
  std::uint32_t u = std::uint32_t(getI32(p));
  float f;
  std::memcpy(&f, &u, 4);
  return f;
}
inline double getF64(const unsigned char *p) {
  std::uint64_t u = 0;
  for (int i = 7; i >= 0; --i)
    u = (u << 8) | p[i];
  double d;
  std::memcpy(&d, &u, 8);
  return d;
}
inline void putI32(unsigned char *p, std::int32_t v) {
  auto u = static_cast<std::uint32_t>(v);
  p[0] = u & 0xFF;
  p[1] = (u >> 8) & 0xFF;
  p[2] = (u >> 16) & 0xFF;
  p[3] = (u >> 24) & 0xFF;
}
inline void putF32(unsigned char *p, float f) {
  std::uint32_t u;
  std::memcpy(&u, &f, 4);
  putI32(p, static_cast<std::int32_t>(u));
}
inline void putF64(unsigned char *p, double d) {
  std::uint64_t u;
  std::memcpy(&u, &d, 8);
  for (int i = 0; i < 8; ++i)
    p[i] = (u >> (8 * i)) & 0xFF;
}

// Fixed-width CP932 text field: the bytes as stored, padded with blanks (or
// cut) to `width` when written.
std::string getText(const unsigned char *p, std::size_t width);
void putText(unsigned char *p, std::size_t width, std::string_view cp932);

// The first record of a drawing file and of the control work file.
struct ControlRecord {
  std::int32_t L1 = 0;                   // AnalysisKind
  std::int32_t L2 = 0;                   // nodes
  std::int32_t L3 = 0;                   // beams
  std::int32_t L4 = 0;                   // trusses
  std::int32_t L5 = 0;                   // walls
  std::int32_t L6 = 0;                   // sections
  std::int32_t L7 = 0;                   // result cases (or eigen modes)
  std::int32_t L8 = 0;                   // combination cases
  std::int32_t L9 = 0;                   // DataUnitCode
  std::array<std::int32_t, 11> unused{}; // L10 to L20
  std::string version;                   // 8 CP932 bytes
  std::string title;                     // 40 CP932 bytes
};

struct ControlRecord2 {
  std::string subtitle; // 32 CP932 bytes
  double ForceConversionFactor = 1.0;
};

ControlRecord decodeControlRecord(const unsigned char *record);
ControlRecord2 decodeControlRecord2(const unsigned char *record);
void encodeControlRecord(const ControlRecord &r, unsigned char *record);
void encodeControlRecord2(const ControlRecord2 &r, unsigned char *record);
bool hasCurrentVersion(const unsigned char *controlRecord);

// Model records, decoded. Fields that the system does not use are not kept.
struct NodeRecordData {
  std::int32_t number = 0;
  float x = 0, y = 0, z = 0;
  std::int32_t supportCode = 0; // long form only
};
struct MemberRecordData {
  std::int32_t number = 0;
  std::int32_t nodeI = 0, nodeJ = 0;
  std::array<float, 3> orientation{};
  std::int32_t section = 0;        // long forms only
  std::int32_t endI = 0, endJ = 0; // beam end codes / truss end values
};
struct WallRecordData {
  std::int32_t number = 0;
  std::array<std::int32_t, 4> corners{};
  std::array<float, 9> matrix{}; // column by column
  std::string label;             // CP932 bytes, 8 (long) or 4 (short)
};

NodeRecordData decodeNodeRecord(const unsigned char *record, bool shortForm);
MemberRecordData decodeBeamRecord(const unsigned char *record);  // BeamRecord
MemberRecordData decodeTrussRecord(const unsigned char *record); // TrussRecord
MemberRecordData decodeMemberRecordShort(const unsigned char *record);
WallRecordData decodeWallRecord(const unsigned char *record, bool shortForm);

// Writers of the same records (test files, tools). Markers are written as 0.
void encodeSectionRecord(std::string_view cp932Name, unsigned char *record);
void encodeNodeRecord(const NodeRecordData &n, bool shortForm, unsigned char *record);
void encodeBeamRecord(const MemberRecordData &m, unsigned char *record);
void encodeTrussRecord(const MemberRecordData &m, unsigned char *record);
void encodeMemberRecordShort(const MemberRecordData &m, unsigned char *record);
void encodeWallRecord(const WallRecordData &w, bool shortForm, unsigned char *record);

// Result records of a drawing file.
struct BeamResult {
  std::array<float, 15> s{};                 // s1..s15
  std::vector<std::array<float, 16>> points; // p1..p16 per point
};
// Bytes a beam result record with n intermediate points occupies, markers
// included: one marker before the data and one after every block of 128 data
// bytes, a last partial block included.
constexpr std::size_t beamResultRecordSize(int n) {
  std::size_t data = 64 + 64 * std::size_t(n);
  return 1 + data + (data + 127) / 128;
}
// Byte offset, from the record's first byte, of data byte `d`.
constexpr std::size_t beamResultDataOffset(std::size_t d) {
  return 1 + d + d / 128;
}
void encodeBeamResult(const BeamResult &r, unsigned char *record); // beamResultRecordSize bytes

// Append helpers for writers that build whole files.
void appendDispRecord(Bytes &out, const std::array<float, 6> &d, const std::array<float, 6> &r);
void appendTrussResultRecord(Bytes &out, const std::array<float, 15> &t);
void appendWallResultRecord(Bytes &out, const std::array<float, 12> &w);
void appendEigenRecord(Bytes &out, float x, float y, float z);
void appendBeamResult(Bytes &out, const BeamResult &r);

} // namespace qora::data
