#include "fixture.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <unistd.h>

namespace qora::data::test {

MiniFrame sampleFrame(int cases) {
  MiniFrame f;
  f.control.L1 = 1;
  f.control.L9 = 6;
  f.control.version = "WIN= 5.0";
  f.control.title = "SAMPLE FRAME";
  f.control2.subtitle = "two bays";
  f.control2.ForceConversionFactor = 1.0;
  f.sections = {"H-100", "C-200"};
  f.nodes = {{10, 0, 0, 0, 111111}, {20, 6, 0, 0, 1}, {30, 6, 0, 3.5f, 0}, {40, 0, 0, 3.5f, 0}};
  MemberRecordData b1;
  b1.number = 1;
  b1.nodeI = 1;
  b1.nodeJ = 2;
  b1.orientation = {0, 0, 1};
  b1.section = 1;
  b1.endI = 12;
  b1.endJ = 0;
  MemberRecordData b2 = b1;
  b2.number = 2;
  b2.nodeI = 2;
  b2.nodeJ = 3;
  b2.section = 0;
  b2.endI = 101;
  MemberRecordData t1;
  t1.number = 5;
  t1.nodeI = 1;
  t1.nodeJ = 3;
  t1.section = 2;
  t1.endI = 7;
  t1.endJ = 8;
  f.beams = {b1, b2};
  f.trusses = {t1};
  WallRecordData w;
  w.number = 3;
  w.corners = {1, 2, 3, 4};
  w.matrix = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  w.label = "W1      ";
  f.walls = {w};
  for (int k = 1; k <= cases; ++k) {
    MiniCase c;
    const float g = float(k);
    for (std::size_t i = 0; i < f.nodes.size(); ++i) {
      c.d.push_back({0.001f * g * float(i), -0.002f * g, 0.0005f, 0.1f, 0.2f, 0.3f});
      c.r.push_back({10 * g, 20 * g, 30 * g, 40 * g, 50 * g, 60 * g});
    }
    BeamResult br1;
    for (int i = 0; i < 15; ++i)
      br1.s[i] = g * float(i + 1);
    for (int j = 0; j < 3; ++j) {
      std::array<float, 16> p;
      for (int v = 0; v < 16; ++v)
        p[v] = g * float(100 + 16 * j + v);
      p[0] = 1.5f * float(j + 1);
      br1.points.push_back(p);
    }
    if (k % 2 == 0) br1.points.resize(1); // point counts differ by case
    BeamResult br2;
    for (int i = 0; i < 15; ++i)
      br2.s[i] = -g * float(i + 1);
    c.beams = {br1, br2};
    std::array<float, 15> t{};
    for (int i = 0; i < 15; ++i)
      t[i] = g * 1000 + float(i);
    c.trusses = {t};
    std::array<float, 12> wr{};
    for (int i = 0; i < 12; ++i)
      wr[i] = g * 500 + float(i);
    c.walls = {wr};
    f.cases.push_back(c);
  }
  f.combinations = cases > 1 ? 1 : 0;
  for (int m = 1; m <= 3; ++m) {
    std::vector<std::array<float, 3>> shape;
    for (std::size_t i = 0; i < f.nodes.size(); ++i)
      shape.push_back({0.1f * float(m) * float(i), -0.2f * float(m), 0.05f});
    f.modes.push_back(shape);
  }
  return f;
}

namespace {

template <class Fn> void appendRecord(Bytes &out, std::size_t size, Fn fn) {
  std::size_t at = out.size();
  out.resize(at + size);
  fn(out.data() + at);
}

void appendControl(Bytes &out, ControlRecord c, const MiniFrame &f, bool eigen) {
  c.L2 = std::int32_t(f.nodes.size());
  c.L3 = std::int32_t(f.beams.size());
  c.L4 = std::int32_t(f.trusses.size());
  c.L5 = std::int32_t(f.walls.size());
  c.L6 = std::int32_t(f.sections.size());
  c.L7 = std::int32_t(eigen ? f.modes.size() : f.cases.size());
  c.L8 = eigen ? 0 : f.combinations;
  if (eigen) c.L1 = 4;
  appendRecord(out, ControlRecordSize, [&](unsigned char *p) { encodeControlRecord(c, p); });
  appendRecord(out, ControlRecord2Size,
               [&](unsigned char *p) { encodeControlRecord2(f.control2, p); });
}

} // namespace

Bytes buildPlt(const MiniFrame &f) {
  Bytes out{0x55};
  appendControl(out, f.control, f, false);
  for (const auto &s : f.sections)
    appendRecord(out, SectionRecordSize, [&](unsigned char *p) { encodeSectionRecord(s, p); });
  for (const auto &n : f.nodes)
    appendRecord(out, NodeRecordSize, [&](unsigned char *p) { encodeNodeRecord(n, false, p); });
  for (const auto &b : f.beams)
    appendRecord(out, BeamRecordSize, [&](unsigned char *p) { encodeBeamRecord(b, p); });
  for (const auto &t : f.trusses)
    appendRecord(out, TrussRecordSize, [&](unsigned char *p) { encodeTrussRecord(t, p); });
  for (const auto &w : f.walls)
    appendRecord(out, WallRecordSize, [&](unsigned char *p) { encodeWallRecord(w, false, p); });
  if (f.control.L1 == 1) {
    for (const auto &c : f.cases) {
      for (std::size_t i = 0; i < f.nodes.size(); ++i)
        appendDispRecord(out, c.d[i], c.r[i]);
      for (const auto &b : c.beams)
        appendBeamResult(out, b);
      for (const auto &t : c.trusses)
        appendTrussResultRecord(out, t);
      for (const auto &w : c.walls)
        appendWallResultRecord(out, w);
    }
  }
  return out;
}

Bytes buildPle(const MiniFrame &f) {
  Bytes out{0x55};
  appendControl(out, f.control, f, true);
  for (const auto &n : f.nodes)
    appendRecord(out, NodeRecordShortSize, [&](unsigned char *p) { encodeNodeRecord(n, true, p); });
  for (const auto &b : f.beams)
    appendRecord(out, MemberRecordShortSize,
                 [&](unsigned char *p) { encodeMemberRecordShort(b, p); });
  for (const auto &t : f.trusses)
    appendRecord(out, MemberRecordShortSize,
                 [&](unsigned char *p) { encodeMemberRecordShort(t, p); });
  for (const auto &w : f.walls)
    appendRecord(out, WallRecordShortSize, [&](unsigned char *p) { encodeWallRecord(w, true, p); });
  for (const auto &m : f.modes)
    for (const auto &v : m)
      appendEigenRecord(out, v[0], v[1], v[2]);
  return out;
}

void writeInputFiles(const MiniFrame &f, const std::string &folder) {
  Bytes control;
  appendControl(control, f.control, f, false);
  writeFile(folder + "/CONTROLI.WOK", control);
  Bytes b;
  for (const auto &s : f.sections)
    appendRecord(b, SectionRecordSize, [&](unsigned char *p) { encodeSectionRecord(s, p); });
  writeFile(folder + "/DANMENI.WOK", b);
  b.clear();
  for (const auto &n : f.nodes)
    appendRecord(b, NodeRecordSize, [&](unsigned char *p) { encodeNodeRecord(n, false, p); });
  writeFile(folder + "/SETTENI.WOK", b);
  b.clear();
  for (const auto &m : f.beams)
    appendRecord(b, BeamRecordSize, [&](unsigned char *p) { encodeBeamRecord(m, p); });
  writeFile(folder + "/BEAMI.WOK", b);
  b.clear();
  for (const auto &m : f.trusses)
    appendRecord(b, TrussRecordSize, [&](unsigned char *p) { encodeTrussRecord(m, p); });
  writeFile(folder + "/TRUSSI.WOK", b);
  b.clear();
  for (const auto &w : f.walls)
    appendRecord(b, WallRecordSize, [&](unsigned char *p) { encodeWallRecord(w, false, p); });
  writeFile(folder + "/WALLI.WOK", b);
}

std::vector<std::size_t> recordBoundaries(const MiniFrame &f, bool eigen) {
  std::vector<std::size_t> at{1, 1 + ControlRecordSize, 1 + ControlFileSize};
  auto add = [&](std::size_t n, std::size_t size) {
    for (std::size_t i = 0; i < n; ++i)
      at.push_back(at.back() + size);
  };
  if (eigen) {
    add(f.nodes.size(), NodeRecordShortSize);
    add(f.beams.size() + f.trusses.size(), MemberRecordShortSize);
    add(f.walls.size(), WallRecordShortSize);
    for (std::size_t m = 0; m < f.modes.size(); ++m)
      add(f.nodes.size(), EigenRecordSize);
    return at;
  }
  add(f.sections.size(), SectionRecordSize);
  add(f.nodes.size(), NodeRecordSize);
  add(f.beams.size(), BeamRecordSize);
  add(f.trusses.size(), TrussRecordSize);
  add(f.walls.size(), WallRecordSize);
  if (f.control.L1 == 1)
    for (const auto &c : f.cases) {
      add(f.nodes.size(), DispRecordSize);
      for (const auto &b : c.beams)
        at.push_back(at.back() + beamResultRecordSize(int(b.points.size())));
      add(c.trusses.size(), TrussResultRecordSize);
      add(c.walls.size(), WallResultRecordSize);
    }
  return at;
}

void writeFile(const std::string &path, const Bytes &bytes) {
  std::ofstream o(path, std::ios::binary | std::ios::trunc);
  o.write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
}

Bytes readFile(const std::string &path) {
  std::ifstream i(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(i), {});
}

TempFolder::TempFolder() {
  static std::atomic<int> counter{0};
  auto base = std::filesystem::temp_directory_path() /
              ("qora-data-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(base);
  std::filesystem::create_directories(base);
  path_ = base.string();
}

TempFolder::~TempFolder() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

SessionFixture::SessionFixture(DataKind kind) {
  session.dataKind = kind;
  session.applicationFolder = folder.path();
  session.workFolder = folder.path() + "/temp";
  std::filesystem::create_directories(session.workFolder);
  session.messages = &boxes;
}

std::string SessionFixture::drawingFile(const Bytes &bytes, const std::string &name) {
  std::string p = folder.file(name);
  writeFile(p, bytes);
  return p;
}

std::vector<std::string> SessionFixture::workNames() const {
  std::vector<std::string> names;
  for (auto &e : std::filesystem::directory_iterator(session.workFolder))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

} // namespace qora::data::test
