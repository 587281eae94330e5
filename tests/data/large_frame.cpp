#include "large_frame.h"

namespace qora::data::test {

namespace {

MiniFrame emptyFrame() {
  MiniFrame f;
  f.control.L1 = 1;
  f.control.L9 = 6;
  f.control.version = "WIN= 5.0";
  f.control.title = "LARGE FRAME";
  f.control2.subtitle = "by floor";
  f.control2.ForceConversionFactor = 1.0;
  f.sections = {"H-400"};
  return f;
}

} // namespace

MiniFrame floorFrame(int floors, int perFloor) {
  MiniFrame f = emptyFrame();
  for (int fl = 1; fl <= floors; ++fl)
    for (int k = 1; k <= perFloor; ++k)
      f.nodes.push_back(
          {100 * fl + k, float(k - 1), 0, 3.0f * float(fl - 1), fl == 1 ? 111111 : 0});
  auto index = [&](int fl, int k) { return (fl - 1) * perFloor + k; };
  MemberRecordData b;
  b.orientation = {0, 0, 1};
  b.section = 1;
  int number = 0;
  for (int fl = 2; fl <= floors; ++fl) {
    for (int k = 1; k <= perFloor; ++k) {
      b.number = ++number;
      b.nodeI = index(fl - 1, k), b.nodeJ = index(fl, k);
      f.beams.push_back(b);
    }
    for (int k = 1; k < perFloor; ++k) {
      b.number = ++number;
      b.nodeI = index(fl, k), b.nodeJ = index(fl, k + 1);
      f.beams.push_back(b);
    }
  }
  MiniCase c;
  for (std::size_t i = 0; i < f.nodes.size(); ++i) {
    const bool base = int(i) < perFloor;
    c.d.push_back({0.002f * float(f.nodes[i].z), 0, -0.001f, 0, 0, 0});
    c.r.push_back({base ? -5.0f : 0.0f, 0, base ? 120.0f : 0.0f, 0, 0, 0});
  }
  for (std::size_t j = 0; j < f.beams.size(); ++j) {
    BeamResult r;
    for (int i = 0; i < 15; ++i)
      r.s[i] = float((i % 5) + 1) * (i % 2 ? -20.0f : 30.0f);
    std::array<float, 16> p{};
    p[0] = 0.5f;
    for (int v = 1; v < 16; ++v)
      p[std::size_t(v)] = 10.0f;
    r.points.push_back(p);
    c.beams.push_back(r);
  }
  f.cases.push_back(c);
  return f;
}

MiniFrame nodeCloud(int count) {
  MiniFrame f = emptyFrame();
  f.nodes.reserve(std::size_t(count));
  for (int i = 1; i <= count; ++i)
    f.nodes.push_back({i, float(i % 300), float(i / 300), 0, 0});
  return f;
}

} // namespace qora::data::test
