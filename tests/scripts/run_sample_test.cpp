// tools/run-sample.sh run in a copy of its folder where cmake, the package
// installer, qora-gen and Qora3dPlot are stand-ins that note how they were
// called: the sample builds only what it runs, with the parallel level the
// user set, and starts the program on the generated sample.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string readText(const fs::path &p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void writeScript(const fs::path &p, const std::string &body) {
  fs::create_directories(p.parent_path());
  std::ofstream(p) << "#!/usr/bin/env bash\n" << body;
  fs::permissions(p, fs::perms::owner_all, fs::perm_options::add);
}

std::vector<std::string> lines(const std::string &text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);)
    out.push_back(l);
  return out;
}

// What `nproc` says, as the script asks it.
std::string processorCount() {
  std::string out;
  if (FILE *p = ::popen("nproc", "r")) {
    char buf[32] = {};
    if (std::fgets(buf, sizeof buf, p)) out = buf;
    ::pclose(p);
  }
  while (!out.empty() && (out.back() == '\n' || out.back() == ' '))
    out.pop_back();
  return out;
}

class RunSample : public ::testing::Test {
protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("qora_run_sample_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "tools");
    fs::copy_file(fs::path(QORA_SOURCE_DIR) / "tools/run-sample.sh", root_ / "tools/run-sample.sh");
    const std::string log = (root_ / "calls.log").string();
    // Every stand-in writes one line: its name and its arguments.
    auto note = [&](const std::string &name) {
      return "echo \"" + name + " $*\" >> '" + log + "'\n";
    };
    writeScript(root_ / "tools/install-deps.sh", note("install-deps"));
    writeScript(root_ / "bin/cmake", note("cmake") +
                                         "echo \"level=${CMAKE_BUILD_PARALLEL_LEVEL:-}\" >> '" +
                                         log + "'\n");
    writeScript(root_ / "build/tools/gen/qora-gen", note("qora-gen"));
    writeScript(root_ / "build/apps/Qora3dPlot", note("Qora3dPlot"));
  }
  void TearDown() override { fs::remove_all(root_); }

  // Runs the script with `level` as CMAKE_BUILD_PARALLEL_LEVEL (unset when
  // empty) under a display; the calls the stand-ins noted.
  std::vector<std::string> run(const std::string &level) {
    std::string command = "cd '" + root_.string() +
                          "' && env -u CMAKE_BUILD_PARALLEL_LEVEL PATH='" +
                          (root_ / "bin").string() + ":/usr/bin:/bin' DISPLAY=:99 ";
    if (!level.empty()) command += "CMAKE_BUILD_PARALLEL_LEVEL=" + level + " ";
    command += "bash tools/run-sample.sh > /dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
    return lines(readText(root_ / "calls.log"));
  }

  fs::path root_;
};

struct LevelCase {
  const char *name;
  std::string level;     // CMAKE_BUILD_PARALLEL_LEVEL, "" unset
  std::string jobs;      // what the build command says about jobs
  std::string levelSeen; // the level the build sees
};

TEST_F(RunSample, BuildsOnlyWhatItRunsWithTheUsersParallelLevel) {
  const std::string processors = processorCount();
  const std::vector<LevelCase> cases = {
      {"level set", "3", "", "3"},
      {"level unset", "", "-j " + processors + " ", ""},
  };
  for (const LevelCase &c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(root_ / "calls.log");
    const std::vector<std::string> calls = run(c.level);
    const std::string build = "cmake --build " + (root_ / "build").string() + " " + c.jobs +
                              "--target Qora3dPlot qora-gen qora-send";
    const std::string sample = (root_ / "build/sample/data/SAMPLE.PLT").string();
    const std::vector<std::string> expected = {
        "install-deps ",
        "cmake -S " + root_.string() + " -B " + (root_ / "build").string() +
            " -G Ninja -DCMAKE_BUILD_TYPE=Release",
        "level=" + c.levelSeen,
        build,
        "level=" + c.levelSeen,
        "qora-gen plt " + sample +
            " --bays-x 3 --bays-y 2 --storeys 4 --cases 7 --combinations 3 --modes 3 --numbering "
            "gaps",
        "Qora3dPlot ",
    };
    EXPECT_EQ(calls, expected);
  }
}

} // namespace
