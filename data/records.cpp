#include "data/records.h"

#include <algorithm>

namespace qora::data {

std::string getText(const unsigned char *p, std::size_t width) {
  return std::string(reinterpret_cast<const char *>(p), width);
}

void putText(unsigned char *p, std::size_t width, std::string_view cp932) {
  std::size_t n = std::min(width, cp932.size());
  std::memcpy(p, cp932.data(), n);
  std::memset(p + n, ' ', width - n);
}

ControlRecord decodeControlRecord(const unsigned char *r) {
  ControlRecord c;
  c.L1 = getI32(r + 1);
  c.L2 = getI32(r + 5);
  c.L3 = getI32(r + 9);
  c.L4 = getI32(r + 13);
  c.L5 = getI32(r + 17);
  c.L6 = getI32(r + 21);
  c.L7 = getI32(r + 25);
  c.L8 = getI32(r + 29);
  c.L9 = getI32(r + 33);
  for (int i = 0; i < 11; ++i)
    c.unused[i] = getI32(r + 37 + 4 * i);
  c.version = getText(r + 81, 8);
  c.title = getText(r + 89, 40);
  return c;
}

ControlRecord2 decodeControlRecord2(const unsigned char *r) {
  ControlRecord2 c;
  c.subtitle = getText(r + 1, 32);
  c.ForceConversionFactor = getF64(r + 33);
  return c;
}

void encodeControlRecord(const ControlRecord &c, unsigned char *r) {
  std::memset(r, 0, ControlRecordSize);
  putI32(r + 1, c.L1);
  putI32(r + 5, c.L2);
  putI32(r + 9, c.L3);
  putI32(r + 13, c.L4);
  putI32(r + 17, c.L5);
  putI32(r + 21, c.L6);
  putI32(r + 25, c.L7);
  putI32(r + 29, c.L8);
  putI32(r + 33, c.L9);
  for (int i = 0; i < 11; ++i)
    putI32(r + 37 + 4 * i, c.unused[i]);
  putText(r + 81, 8, c.version);
  putText(r + 89, 40, c.title);
}

void encodeControlRecord2(const ControlRecord2 &c, unsigned char *r) {
  std::memset(r, 0, ControlRecord2Size);
  putText(r + 1, 32, c.subtitle);
  putF64(r + 33, c.ForceConversionFactor);
}

bool hasCurrentVersion(const unsigned char *controlRecord) {
  return std::memcmp(controlRecord + 81, DrawingFileVersion.data(), 8) == 0;
}

NodeRecordData decodeNodeRecord(const unsigned char *r, bool shortForm) {
  NodeRecordData n;
  n.number = getI32(r + 1);
  n.x = getF32(r + 5);
  n.y = getF32(r + 9);
  n.z = getF32(r + 13);
  if (!shortForm) n.supportCode = getI32(r + 17);
  return n;
}

static void decodeMemberHead(const unsigned char *r, MemberRecordData &m) {
  m.number = getI32(r + 1);
  m.nodeI = getI32(r + 5);
  m.nodeJ = getI32(r + 9);
  m.orientation = {getF32(r + 13), getF32(r + 17), getF32(r + 21)};
}

MemberRecordData decodeBeamRecord(const unsigned char *r) {
  MemberRecordData m;
  decodeMemberHead(r, m);
  m.section = getI32(r + 25);
  m.endI = getI32(r + 29);
  m.endJ = getI32(r + 33);
  return m;
}

MemberRecordData decodeTrussRecord(const unsigned char *r) {
  return decodeBeamRecord(r);
}

MemberRecordData decodeMemberRecordShort(const unsigned char *r) {
  MemberRecordData m;
  decodeMemberHead(r, m);
  return m;
}

WallRecordData decodeWallRecord(const unsigned char *r, bool shortForm) {
  WallRecordData w;
  w.number = getI32(r + 1);
  for (int i = 0; i < 4; ++i)
    w.corners[i] = getI32(r + 5 + 4 * i);
  for (int i = 0; i < 9; ++i)
    w.matrix[i] = getF32(r + 45 + 4 * i);
  w.label = getText(r + 81, shortForm ? 4 : 8);
  return w;
}

void encodeSectionRecord(std::string_view name, unsigned char *r) {
  std::memset(r, 0, SectionRecordSize);
  putText(r + 1, 5, name);
}

void encodeNodeRecord(const NodeRecordData &n, bool shortForm, unsigned char *r) {
  std::memset(r, 0, shortForm ? NodeRecordShortSize : NodeRecordSize);
  putI32(r + 1, n.number);
  putF32(r + 5, n.x);
  putF32(r + 9, n.y);
  putF32(r + 13, n.z);
  if (!shortForm) putI32(r + 17, n.supportCode);
}

static void encodeMemberHead(const MemberRecordData &m, unsigned char *r) {
  putI32(r + 1, m.number);
  putI32(r + 5, m.nodeI);
  putI32(r + 9, m.nodeJ);
  for (int i = 0; i < 3; ++i)
    putF32(r + 13 + 4 * i, m.orientation[i]);
}

// Beam and truss records share their first 37 bytes; a beam's record goes
// on with four values nobody reads.
static void encodeLongMember(const MemberRecordData &m, std::size_t size, unsigned char *r) {
  std::memset(r, 0, size);
  encodeMemberHead(m, r);
  putI32(r + 25, m.section);
  putI32(r + 29, m.endI);
  putI32(r + 33, m.endJ);
}

void encodeBeamRecord(const MemberRecordData &m, unsigned char *r) {
  encodeLongMember(m, BeamRecordSize, r);
}

void encodeTrussRecord(const MemberRecordData &m, unsigned char *r) {
  encodeLongMember(m, TrussRecordSize, r);
}

void encodeMemberRecordShort(const MemberRecordData &m, unsigned char *r) {
  std::memset(r, 0, MemberRecordShortSize);
  encodeMemberHead(m, r);
}

void encodeWallRecord(const WallRecordData &w, bool shortForm, unsigned char *r) {
  std::memset(r, 0, shortForm ? WallRecordShortSize : WallRecordSize);
  putI32(r + 1, w.number);
  for (int i = 0; i < 4; ++i)
    putI32(r + 5 + 4 * i, w.corners[i]);
  for (int i = 0; i < 9; ++i)
    putF32(r + 45 + 4 * i, w.matrix[i]);
  putText(r + 81, shortForm ? 4 : 8, w.label);
}

void encodeBeamResult(const BeamResult &b, unsigned char *r) {
  const int n = static_cast<int>(b.points.size());
  std::memset(r, 0, beamResultRecordSize(n));
  for (int i = 0; i < 15; ++i)
    putF32(r + beamResultDataOffset(4 * i), b.s[i]);
  putI32(r + beamResultDataOffset(60), n);
  for (int j = 0; j < n; ++j)
    for (int c = 0; c < 16; ++c)
      putF32(r + beamResultDataOffset(64 + 64 * std::size_t(j) + 4 * c), b.points[j][c]);
}

static unsigned char *grow(Bytes &out, std::size_t n) {
  std::size_t at = out.size();
  out.resize(at + n, 0);
  return out.data() + at;
}

void appendDispRecord(Bytes &out, const std::array<float, 6> &d, const std::array<float, 6> &r) {
  unsigned char *p = grow(out, DispRecordSize);
  for (int i = 0; i < 6; ++i)
    putF32(p + 1 + 4 * i, d[i]);
  for (int i = 0; i < 6; ++i)
    putF32(p + 25 + 4 * i, r[i]);
}

void appendTrussResultRecord(Bytes &out, const std::array<float, 15> &t) {
  unsigned char *p = grow(out, TrussResultRecordSize);
  for (int i = 0; i < 15; ++i)
    putF32(p + 1 + 4 * i, t[i]);
}

void appendWallResultRecord(Bytes &out, const std::array<float, 12> &w) {
  unsigned char *p = grow(out, WallResultRecordSize);
  for (int i = 0; i < 12; ++i)
    putF32(p + 1 + 4 * i, w[i]);
}

void appendEigenRecord(Bytes &out, float x, float y, float z) {
  unsigned char *p = grow(out, EigenRecordSize);
  putF32(p + 1, x);
  putF32(p + 5, y);
  putF32(p + 9, z);
}

void appendBeamResult(Bytes &out, const BeamResult &r) {
  encodeBeamResult(r, grow(out, beamResultRecordSize(static_cast<int>(r.points.size()))));
}

} // namespace qora::data
