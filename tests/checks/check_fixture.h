#pragma once
// A session with a small model of three beams (numbers 10, 20, 30) and one
// window, whose check-value file and work folder live in a scratch folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/session.h"
#include "engine/window_slots.h"
#include "platform/message_box.h"
#include "tools/gen/check_files.h"

namespace checks_test {

using namespace qora;
namespace fs = std::filesystem;

class CheckFileFixture : public ::testing::Test {
public:
  CheckFileFixture() {
    dir = fs::temp_directory_path() /
          ("qora_checks_" + std::to_string(::getpid()) + "_" + std::to_string(serial()++));
    fs::remove_all(dir);
    fs::create_directories(dir);
    s.data.messages = &boxes;
    s.data.dataKind = data::DataKind::ResultM;
    s.data.workFolder = dir.string();
    s.data.settings.DataFolderM = dir.string();
    s.data.settings.DataNameM = "FRAME";
    auto &m = s.data.model;
    m.NodeTable.resize(1);
    m.BeamTable.resize(1);
    for (int n : {10, 20, 30})
      m.BeamTable.push_back({n, 0, 0, "", "", "", {}});
    m.BeamCount = 3;
    m.MemberTotal = 3;
    EXPECT_TRUE(engine::GrowWindowArrays(s, 0));
    s.data.results.resizeWindows(1);
    s.CurrentWindow = 0;
  }
  ~CheckFileFixture() override { fs::remove_all(dir); }

  std::string plmPath() const { return (dir / "FRAME.PLM").string(); }
  std::string mcalPath() const { return (dir / "MCAL.WOK").string(); }

  void setCase(const std::string &id) { s.data.results.WindowCaseIds[0] = id; }
  engine::CheckRatioRow ratio(int beam) const { return s.CheckRatioTable[0][beam]; }

  static int &serial() {
    static int n = 0;
    return n;
  }

  fs::path dir;
  engine::Session s;
  platform::ScriptedMessageBoxes boxes;
};

// A record with value t of section `section` set (t: 1 M long, 2 M short,
// 3 Q1 long, 4 Q1 short, 5 Q2 long, 6 Q2 short).
inline gen::PlmRecord record(int member, int kind, int direction = 0) {
  gen::PlmRecord r;
  r.member = member;
  r.kind = kind;
  r.direction = direction;
  return r;
}
inline void setValue(gen::PlmRecord &r, int section, int t, float v) {
  r.values[std::size_t(6 * (section - 1) + t - 1)] = v;
}

} // namespace checks_test
