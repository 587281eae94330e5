#pragma once
// Raw load work files for the tests: little-endian 4-byte fields written
// exactly as given, so truncated and corrupt files can be made too.
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace loads_test {

class Bytes {
public:
  Bytes &i32(std::int32_t v) {
    for (int k = 0; k < 4; ++k)
      data.push_back(char((std::uint32_t(v) >> (8 * k)) & 0xFF));
    return *this;
  }
  Bytes &f32(float v) {
    std::int32_t b;
    std::memcpy(&b, &v, 4);
    return i32(b);
  }
  Bytes &raw(const std::string &s) {
    data += s;
    return *this;
  }
  // A nodal-load or forced-displacement record.
  Bytes &nodal(std::int32_t node, std::initializer_list<float> values) {
    i32(node);
    int n = 0;
    for (float v : values)
      f32(v), ++n;
    for (; n < 6; ++n)
      f32(0);
    return *this;
  }
  Bytes &cut(std::size_t keep) {
    data.resize(std::min(keep, data.size()));
    return *this;
  }
  std::string data;
};

inline void writeFile(const std::filesystem::path &path, const std::string &bytes) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(bytes.data(), std::streamsize(bytes.size()));
}

// LOADC.WOK of cases given as {number, nodal, cmq, member}.
struct CaseRow {
  std::int32_t number, nodal, cmq, member;
};
inline Bytes loadControl(std::int32_t forced, std::int32_t temperature,
                         const std::vector<CaseRow> &cases) {
  Bytes b;
  b.i32(std::int32_t(cases.size())).i32(forced).i32(temperature);
  for (const CaseRow &c : cases)
    b.i32(c.number).i32(c.nodal).i32(c.cmq).i32(c.member);
  return b;
}

} // namespace loads_test
