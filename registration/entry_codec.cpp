#include "registration/entry_codec.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "platform/cp932.h"

namespace qora::registration {

namespace {

class Writer {
public:
  explicit Writer(std::size_t size) : out_(size, 0) {}
  void i16(std::int16_t v) {
    const auto u = static_cast<std::uint16_t>(v);
    out_.at(pos_++) = static_cast<unsigned char>(u & 0xFF);
    out_.at(pos_++) = static_cast<unsigned char>(u >> 8);
  }
  void i32(std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int k = 0; k < 4; ++k)
      out_.at(pos_++) = static_cast<unsigned char>((u >> (8 * k)) & 0xFF);
  }
  void f32(float v) {
    std::uint32_t u;
    std::memcpy(&u, &v, sizeof u);
    i32(static_cast<std::int32_t>(u));
  }
  void text(const std::string &bytes, std::size_t width) {
    for (std::size_t k = 0; k < width; ++k)
      out_.at(pos_++) = k < bytes.size() ? static_cast<unsigned char>(bytes[k]) : ' ';
  }
  template <std::size_t N> void i16s(const std::array<std::int16_t, N> &a) {
    for (auto v : a)
      i16(v);
  }
  template <std::size_t N> void i32s(const std::array<std::int32_t, N> &a) {
    for (auto v : a)
      i32(v);
  }
  Bytes finish() {
    if (pos_ != out_.size()) throw std::logic_error("registration record layout");
    return std::move(out_);
  }

private:
  Bytes out_;
  std::size_t pos_ = 0;
};

class Reader {
public:
  explicit Reader(const unsigned char *p) : p_(p) {}
  std::int16_t i16() {
    const auto u = static_cast<std::uint16_t>(p_[pos_] | (p_[pos_ + 1] << 8));
    pos_ += 2;
    return static_cast<std::int16_t>(u);
  }
  std::int32_t i32() {
    std::uint32_t u = 0;
    for (int k = 0; k < 4; ++k)
      u |= std::uint32_t(p_[pos_ + std::size_t(k)]) << (8 * k);
    pos_ += 4;
    return static_cast<std::int32_t>(u);
  }
  float f32() {
    const auto u = static_cast<std::uint32_t>(i32());
    float v;
    std::memcpy(&v, &u, sizeof v);
    return v;
  }
  std::string text(std::size_t width) {
    std::string s(reinterpret_cast<const char *>(p_ + pos_), width);
    pos_ += width;
    return s;
  }
  template <std::size_t N> void i16s(std::array<std::int16_t, N> &a) {
    for (auto &v : a)
      v = i16();
  }
  template <std::size_t N> void i32s(std::array<std::int32_t, N> &a) {
    for (auto &v : a)
      v = i32();
  }
  // 16-bit values widened with their sign.
  template <std::size_t N> void wide16s(std::array<std::int32_t, N> &a, std::size_t used = N) {
    for (std::size_t k = 0; k < N; ++k) {
      const std::int16_t v = i16();
      a[k] = k < used ? std::int32_t(v) : 0;
    }
  }
  void skip(std::size_t n) { pos_ += n; }
  std::size_t pos() const { return pos_; }

private:
  const unsigned char *p_;
  std::size_t pos_ = 0;
};

void writeDiagram(Writer &w, const EntryDiagramBlock &b) {
  w.i16s(b.Settings);
  w.i32(b.Spare);
  for (const auto &l : b.Lists)
    w.i32s(l);
}

void readDiagram(Reader &r, EntryDiagramBlock &b) {
  r.i16s(b.Settings);
  b.Spare = r.i32();
  for (auto &l : b.Lists)
    r.i32s(l);
}

void writeDirected(Writer &w, const EntryDirectedBlock &b) {
  w.i32s(b.Range);
  w.i16s(b.Directions);
  w.i16(b.ShowValues);
}

void readDirected(Reader &r, EntryDirectedBlock &b) {
  r.i32s(b.Range);
  r.i16s(b.Directions);
  b.ShowValues = r.i16();
}

void writeView(Writer &w, const EntryViewBlock &b) {
  w.i16(b.Projection);
  for (float v : b.ViewAngles)
    w.f32(v);
  for (float v : b.Eye)
    w.f32(v);
}

void readView(Reader &r, EntryViewBlock &b) {
  b.Projection = r.i16();
  for (float &v : b.ViewAngles)
    v = r.f32();
  for (float &v : b.Eye)
    v = r.f32();
}

// An old list: 62 16-bit slots, of which 0 to 60 carry over.
void readOldList(Reader &r, EntryList &l) {
  r.wide16s(l, StoredListEntries);
}

void readOldDiagram(Reader &r, EntryDiagramBlock &b, bool deformation) {
  r.i16s(b.Settings);
  if (deformation) b.Settings[0] = 0; // word 1 of the deformation means nothing
  r.skip(4);                          // spare
  for (auto &l : b.Lists)
    readOldList(r, l);
}

// Nodal loads and forced displacements of a 2600 record.
void readOldDirected(Reader &r, EntryDirectedBlock &b) {
  std::array<std::int32_t, 3> range{};
  r.wide16s(range, 2);
  b.Range = range;
  r.i16s(b.Directions);
  b.Directions[6] = 0;
  b.ShowValues = r.i16();
}

void readOldCheck(Reader &r, EntryCheckBlock &b) {
  r.i16s(b.CheckSettings);
  readOldList(r, b.CheckListM);
  readOldList(r, b.CheckListQ);
}

bool isLeadByte(unsigned char c) {
  return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

} // namespace

Bytes EncodeEntryIndexRecord(const EntryIndexRecord &r) {
  Writer w(EntryIndexRecordLength);
  w.i16(r.Number);
  w.text(r.Title, TitleBytes);
  return w.finish();
}

EntryIndexRecord DecodeEntryIndexRecord(const unsigned char *bytes) {
  Reader r(bytes);
  EntryIndexRecord out;
  out.Number = r.i16();
  out.Title = r.text(TitleBytes);
  return out;
}

Bytes EncodeEntryRecord(const EntryRecord &r) {
  Writer w(EntryRecordLength);
  w.i16(r.Number);
  w.text(r.Title, TitleBytes);
  for (int k = 1; k <= 40; ++k)
    w.i16(r.LayerOrders[std::size_t(k)]);
  w.i16(r.GlobalAxesOrder);
  for (float v : r.RangeLimits)
    w.f32(v);
  w.i32s(r.NodeList);
  w.i32s(r.BeamList);
  w.i32s(r.TrussList);
  w.i32s(r.WallList);
  w.i16s(r.NumberOrders);
  w.i32s(r.NodeNumberRange);
  w.i32s(r.MemberNumberRanges);
  w.i16s(r.MemberNumberOptions);
  w.i32s(r.SupportRange);
  w.i16s(r.SupportDofs);
  w.i16s(r.SectionNameFlags);
  w.i32s(r.EndConditionRange);
  w.i32s(r.LocalAxisRange);
  writeDiagram(w, r.DeformationBlock);
  writeDiagram(w, r.MomentBlock);
  writeDiagram(w, r.ShearBlock);
  writeDiagram(w, r.AxialBlock);
  writeDirected(w, r.ReactionBlock);
  writeView(w, r.ViewBlock);
  writeDirected(w, r.NodalLoadBlock);
  w.i32s(r.CmqLoadBlock.Range);
  w.i32s(r.MemberLoadBlock.Range);
  writeDirected(w, r.ForcedDisplacementBlock);
  w.i32s(r.TemperatureLoadBlock.Range);
  w.i16(r.TemperatureLoadBlock.ShowValues);
  w.i16s(r.CheckBlock.CheckSettings);
  w.i32s(r.CheckBlock.CheckListM);
  w.i32s(r.CheckBlock.CheckListQ);
  w.i16s(r.CalcLabelModes);
  return w.finish();
}

EntryRecord DecodeEntryRecord(const unsigned char *bytes) {
  Reader r(bytes);
  EntryRecord out;
  out.Number = r.i16();
  out.Title = r.text(TitleBytes);
  for (int k = 1; k <= 40; ++k)
    out.LayerOrders[std::size_t(k)] = r.i16();
  out.GlobalAxesOrder = r.i16();
  for (float &v : out.RangeLimits)
    v = r.f32();
  r.i32s(out.NodeList);
  r.i32s(out.BeamList);
  r.i32s(out.TrussList);
  r.i32s(out.WallList);
  r.i16s(out.NumberOrders);
  r.i32s(out.NodeNumberRange);
  r.i32s(out.MemberNumberRanges);
  r.i16s(out.MemberNumberOptions);
  r.i32s(out.SupportRange);
  r.i16s(out.SupportDofs);
  r.i16s(out.SectionNameFlags);
  r.i32s(out.EndConditionRange);
  r.i32s(out.LocalAxisRange);
  readDiagram(r, out.DeformationBlock);
  readDiagram(r, out.MomentBlock);
  readDiagram(r, out.ShearBlock);
  readDiagram(r, out.AxialBlock);
  readDirected(r, out.ReactionBlock);
  readView(r, out.ViewBlock);
  readDirected(r, out.NodalLoadBlock);
  r.i32s(out.CmqLoadBlock.Range);
  r.i32s(out.MemberLoadBlock.Range);
  readDirected(r, out.ForcedDisplacementBlock);
  r.i32s(out.TemperatureLoadBlock.Range);
  out.TemperatureLoadBlock.ShowValues = r.i16();
  r.i16s(out.CheckBlock.CheckSettings);
  r.i32s(out.CheckBlock.CheckListM);
  r.i32s(out.CheckBlock.CheckListQ);
  r.i16s(out.CalcLabelModes);
  return out;
}

EntryRecord DecodeOldEntryRecord(const unsigned char *bytes, EntryGeneration g) {
  Reader r(bytes);
  EntryRecord out;
  out.Number = r.i16();
  out.Title = r.text(TitleBytes);
  const int words = g == EntryGeneration::G2222 ? 20 : 40;
  std::array<std::int16_t, 41> old{};
  for (int k = 1; k <= words; ++k)
    old[std::size_t(k)] = r.i16();
  for (int k = 1; k <= 14; ++k)
    out.LayerOrders[std::size_t(k)] = old[std::size_t(k)];
  if (g == EntryGeneration::G2600)
    for (int k = 15; k <= 20; ++k)
      out.LayerOrders[std::size_t(k)] = old[std::size_t(k)];
  if (g != EntryGeneration::G2222) {
    out.LayerOrders[LayerSlot::CalcGroups] = old[LayerSlot::CalcGroups];
    out.LayerOrders[LayerSlot::CheckRatios] = old[LayerSlot::CheckRatios];
  }
  out.GlobalAxesOrder = r.i16();
  if (g != EntryGeneration::G2600) {
    for (float &v : out.ViewBlock.ViewAngles)
      v = r.f32();
    out.ViewBlock.Projection = 0;
    out.ViewBlock.Eye = ConvertedRecordEye;
  }
  for (float &v : out.RangeLimits)
    v = r.f32();
  readOldList(r, out.NodeList);
  readOldList(r, out.BeamList);
  readOldList(r, out.TrussList);
  readOldList(r, out.WallList);
  r.i16s(out.NumberOrders);
  r.wide16s(out.NodeNumberRange);
  r.wide16s(out.MemberNumberRanges);
  r.i16s(out.MemberNumberOptions);
  r.wide16s(out.SupportRange);
  r.i16s(out.SupportDofs);
  r.i16s(out.SectionNameFlags);
  r.wide16s(out.EndConditionRange);
  r.wide16s(out.LocalAxisRange);
  readOldDiagram(r, out.DeformationBlock, true);
  readOldDiagram(r, out.MomentBlock, false);
  readOldDiagram(r, out.ShearBlock, false);
  readOldDiagram(r, out.AxialBlock, false);
  if (g == EntryGeneration::G2600) {
    readView(r, out.ViewBlock);
    readOldDirected(r, out.NodalLoadBlock);
    std::array<std::int32_t, 3> range{};
    r.wide16s(range, 2);
    out.CmqLoadBlock.Range = range;
    r.wide16s(range, 2);
    out.MemberLoadBlock.Range = range;
    readOldDirected(r, out.ForcedDisplacementBlock);
    r.wide16s(range, 2);
    out.TemperatureLoadBlock.Range = range;
    out.TemperatureLoadBlock.ShowValues = r.i16();
  }
  if (g != EntryGeneration::G2222) {
    readOldCheck(r, out.CheckBlock);
    r.i16s(out.CalcLabelModes);
  }
  if (r.pos() != std::size_t(RecordLengthOf(g)))
    throw std::logic_error("old registration record layout");
  return out;
}

EntryTitle TitleFromText(const std::string &text) {
  std::string trimmed = text;
  while (!trimmed.empty() && trimmed.back() == ' ')
    trimmed.pop_back();
  const std::string bytes = platform::utf8ToCp932(trimmed);
  std::size_t n = 0;
  while (n < bytes.size()) {
    const std::size_t width = isLeadByte(static_cast<unsigned char>(bytes[n])) ? 2 : 1;
    if (n + width > std::size_t(TitleBytes) || n + width > bytes.size()) break;
    n += width;
  }
  EntryTitle out = bytes.substr(0, n);
  out.append(std::size_t(TitleBytes) - n, ' ');
  return out;
}

std::string TitleText(const EntryTitle &title) {
  std::string bytes = title;
  while (!bytes.empty() && bytes.back() == ' ')
    bytes.pop_back();
  return platform::cp932ToUtf8(bytes);
}

} // namespace qora::registration
