#pragma once
// Temporary folders and store files for the settings tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>

namespace qora::testing {

namespace fs = std::filesystem;

// A fresh folder per test, removed at the end.
class TempFolder {
public:
  TempFolder() {
    const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ = fs::temp_directory_path() / ("qora-settings-" + std::to_string(::getpid()) + "-" +
                                         info->test_suite_name() + "-" + info->name());
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path &path() const { return path_; }
  std::string str(const std::string &leaf = {}) const {
    return leaf.empty() ? path_.string() : (path_ / leaf).string();
  }

private:
  fs::path path_;
};

inline void writeFile(const std::string &path, const std::string &bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

inline std::string readFile(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Section -> keys of a flushed store file, as the file lists them.
inline std::map<std::string, std::set<std::string>> storeKeys(const std::string &path) {
  std::map<std::string, std::set<std::string>> out;
  std::istringstream in(readFile(path));
  std::string line, section;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    if (line.front() == '[') {
      section = line.substr(1, line.find(']') - 1);
      out[section];
      continue;
    }
    auto eq = line.find('=');
    if (eq != std::string::npos) out[section].insert(line.substr(0, eq));
  }
  return out;
}

} // namespace qora::testing
