// The command line: help, bad arguments, and files identical to the API's.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <sys/wait.h>

#include "tests/gen/gen_bytes.h"
#include "tools/gen/frame_gen.h"
#include "tools/gen/gen_cli.h"

namespace qora::gen {
namespace {

using namespace test;

struct CliRun {
  int code;
  std::string out, err;
};

CliRun runCli(std::vector<std::string> args) {
  std::ostringstream out, err;
  int code = runGenerator(args, out, err);
  return CliRun{code, out.str(), err.str()};
}

TEST(GenCli, HelpListsEveryOption) {
  CliRun r = runCli({"--help"});
  EXPECT_EQ(r.code, 0);
  for (const char *opt : {"plt|ple|input", "--bays-x", "--bays-y", "--storeys", "--cases",
                          "--combinations", "--modes", "--numbering"})
    EXPECT_NE(r.out.find(opt), std::string::npos) << opt;
}

TEST(GenCli, BadArgumentsGiveAClearMessageAndExitCode) {
  struct Case {
    std::vector<std::string> args;
    const char *words;
    int code;
  };
  const Case table[] = {
      {{}, "expected plt, ple or input", 2},
      {{"plt"}, "expected plt, ple or input", 2},
      {{"dxf", "x"}, "unknown kind 'dxf'", 2},
      {{"plt", "x", "--bays-x"}, "--bays-x needs a value", 2},
      {{"plt", "x", "--storeys", "4x"}, "--storeys needs a whole number, not '4x'", 2},
      {{"plt", "x", "--span-x", "six"}, "--span-x needs a number", 2},
      {{"plt", "x", "--colour", "red"}, "unknown option --colour", 2},
      {{"plt", "x", "--numbering", "odd"}, "unknown numbering 'odd'", 2},
      {{"plt", "x", "--numbering", "floor", "--bays-x", "20", "--bays-y", "20", "--storeys", "10"},
       "passes 99999 for the beams",
       1},
      {{"plt", "x", "--cases", "3", "--combinations", "3"}, "combinations", 1},
      {{"plt", "x", "--bays-x", "40", "--bays-y", "40"}, "nodes (limit 5000)", 1},
      {{"plt", "/nonexistent-folder/x.plt"}, "cannot write /nonexistent-folder/x.plt", 1},
  };
  for (const Case &c : table) {
    CliRun r = runCli(c.args);
    EXPECT_EQ(r.code, c.code) << r.err;
    EXPECT_NE(r.err.find(c.words), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("qora-gen: "), std::string::npos);
  }
}

TEST(GenCli, WritesTheSameBytesAsTheApi) {
  auto dir = tempFolder("cli");
  CliRun r = runCli({"plt", (dir / "A.PLT").string(), "--bays-x", "2", "--bays-y", "2", "--storeys",
                     "3", "--cases", "5", "--combinations", "2", "--points", "2"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("wrote"), std::string::npos);
  FrameShape shape;
  shape.baysX = 2, shape.baysY = 2, shape.storeys = 3, shape.cases = 5, shape.combinations = 2;
  shape.beamPoints = 2;
  Frame f;
  ASSERT_TRUE(buildFrame(shape, f).ok);
  ASSERT_TRUE(writePlt((dir / "B.PLT").string(), f).ok);
  EXPECT_EQ(readAll(dir / "A.PLT"), readAll(dir / "B.PLT"));
  ASSERT_EQ(runCli({"plt", (dir / "G.PLT").string(), "--numbering", "gaps"}).code, 0);
  FrameShape gaps;
  gaps.numbering = Numbering::Gaps;
  ASSERT_TRUE(buildFrame(gaps, f).ok);
  ASSERT_TRUE(writePlt((dir / "H.PLT").string(), f).ok);
  EXPECT_EQ(readAll(dir / "G.PLT"), readAll(dir / "H.PLT"));

  EXPECT_EQ(runCli({"ple", (dir / "A.PLE").string(), "--modes", "2"}).code, 0);
  EXPECT_EQ(i32At(readAll(dir / "A.PLE"), 1 + 25), 2);
  EXPECT_EQ(runCli({"input", (dir / "in").string()}).code, 0);
  EXPECT_TRUE(std::filesystem::exists(dir / "in" / "WALLI.WOK"));
  // Fewer cases than the default combinations keep one basic case.
  EXPECT_EQ(runCli({"plt", (dir / "C.PLT").string(), "--cases", "2"}).code, 0);
  std::filesystem::remove_all(dir);
}

TEST(GenCli, ProgramExitsNonZeroOnBadArguments) {
  std::string exe = QORA_GEN_EXE;
  int help = std::system((exe + " --help > /dev/null").c_str());
  ASSERT_TRUE(WIFEXITED(help));
  EXPECT_EQ(WEXITSTATUS(help), 0);
  int bad = std::system((exe + " plt 2> /dev/null").c_str());
  ASSERT_TRUE(WIFEXITED(bad));
  EXPECT_EQ(WEXITSTATUS(bad), 2);
}

} // namespace
} // namespace qora::gen
