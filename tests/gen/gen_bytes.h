#pragma once
// Tiny byte helpers for checking generated files by hand.
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace qora::gen::test {

inline std::vector<unsigned char> readAll(const std::filesystem::path &p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::int32_t i32At(const std::vector<unsigned char> &b, std::size_t off) {
  return std::int32_t(std::uint32_t(b.at(off)) | std::uint32_t(b.at(off + 1)) << 8 |
                      std::uint32_t(b.at(off + 2)) << 16 | std::uint32_t(b.at(off + 3)) << 24);
}

inline float f32At(const std::vector<unsigned char> &b, std::size_t off) {
  std::uint32_t u = std::uint32_t(i32At(b, off));
  float f;
  std::memcpy(&f, &u, 4);
  return f;
}

inline double f64At(const std::vector<unsigned char> &b, std::size_t off) {
  std::uint64_t u = std::uint32_t(i32At(b, off)) | std::uint64_t(std::uint32_t(i32At(b, off + 4)))
                                                       << 32;
  double d;
  std::memcpy(&d, &u, 8);
  return d;
}

inline std::string textAt(const std::vector<unsigned char> &b, std::size_t off, std::size_t n) {
  return std::string(b.begin() + off, b.begin() + off + n);
}

// A fresh temporary folder for one test.
inline std::filesystem::path tempFolder(const std::string &name) {
  auto p = std::filesystem::temp_directory_path() /
           ("qora-gen-test-" + name + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(p);
  std::filesystem::create_directories(p);
  return p;
}

} // namespace qora::gen::test
