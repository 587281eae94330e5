// The open as the user meets it: a fresh process of the render tool opening
// the generated benchmark frame (5000 nodes, 18000 members) and drawing its
// first window, frame only, against the floor program in the same run: a
// fresh process that reads the drawing file through a 2 MiB buffer and
// writes as many bytes into as many fresh files as the open writes work
// files. Each round runs both on the frame with one case and with 10 cases,
// the order reversed from round to round, so that neither always meets the
// write-back of the other. What the nine extra cases cost is the 10-case
// time less the one-case time, the same for the floor; `extra_cases_ratio`
// is the median over the rounds of the first over the second. Run alone:
// qora-bench --benchmark_filter=OpenInFreshProcess
#if defined(QORA_HAVE_GEN) && defined(QORA_OPEN_RENDER) && defined(QORA_OPEN_FLOOR)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <limits>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "data/data_session.h"
#include "data/unpack_result.h"
#include "tools/gen/frame_gen.h"

extern char **environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A generated drawing file and the sizes of the work files its open writes.
struct OpenFrame {
  std::string plt, png;
  std::vector<std::string> sizes;
  std::uint64_t workBytes = 0;
  bool ok = false;
};

// The two frames, written once into `folder`.
struct OpenFrames {
  std::string folder;
  OpenFrame one, ten;
  OpenFrames() {
    folder =
        (fs::temp_directory_path() / ("qora-bench-open-" + std::to_string(::getpid()))).string();
    fs::create_directories(folder + "/temp");
    make(one, 1, 0, "ONE");
    make(ten, 10, 4, "TEN");
  }
  ~OpenFrames() {
    std::error_code ec;
    fs::remove_all(folder, ec);
  }
  void make(OpenFrame &f, int cases, int combinations, const std::string &name) {
    f.plt = folder + "/" + name + ".PLT";
    f.png = folder + "/" + name + ".png";
    qora::gen::Frame frame;
    if (!qora::gen::buildFrame(qora::gen::shapeForTarget(5000, 18000, cases, combinations),
                               frame) ||
        !qora::gen::writePlt(f.plt, frame))
      return;
    // The work files of an open of this file, unpacked once here.
    const std::string work = folder + "/temp";
    for (const auto &e : fs::directory_iterator(work))
      fs::remove(e.path());
    qora::data::DataSession s;
    s.dataKind = qora::data::DataKind::Result3D;
    s.applicationFolder = folder;
    s.workFolder = work;
    if (!qora::data::UnpackResultDrawingFile(s, f.plt).ok()) return;
    for (const auto &e : fs::directory_iterator(work)) {
      f.sizes.push_back(std::to_string(e.file_size()));
      f.workBytes += e.file_size();
    }
    f.ok = true;
  }
};

// One finished process: its wall time. (Its peak memory is not taken here:
// a process started from this one counts this one's pages until its exec.)
struct Run {
  double seconds = 0;
  bool ok = false;
};

// Starts `args` as a fresh process, its output thrown away, and waits for it.
Run runProcess(std::vector<std::string> args) {
  std::vector<char *> argv;
  for (std::string &a : args)
    argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t io;
  posix_spawn_file_actions_init(&io);
  posix_spawn_file_actions_addopen(&io, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&io, 2, "/dev/null", O_WRONLY, 0);
  Run run;
  const auto t0 = Clock::now();
  pid_t pid = 0;
  if (::posix_spawn(&pid, argv[0], &io, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    if (::waitpid(pid, &status, 0) == pid) {
      run.seconds = std::chrono::duration<double>(Clock::now() - t0).count();
      run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
  }
  posix_spawn_file_actions_destroy(&io);
  return run;
}

Run runRender(const OpenFrame &f) {
  ::unlink(f.png.c_str()); // a fresh picture each time, as the work files are
  return runProcess({QORA_OPEN_RENDER, f.plt, "--frame-only", "--png", f.png});
}

Run runFloor(const OpenFrame &f) {
  std::vector<std::string> args{QORA_OPEN_FLOOR, f.plt};
  args.insert(args.end(), f.sizes.begin(), f.sizes.end());
  return runProcess(std::move(args));
}

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void BM_OpenInFreshProcess(benchmark::State &state) {
  static OpenFrames frames;
  const OpenFrame &one = frames.one, &ten = frames.ten;
  if (!one.ok || !ten.ok) return state.SkipWithError("generator or unpack failed");
  // One untimed round: the files were just written, and the programs not
  // yet run.
  for (const Run &r : {runRender(one), runFloor(one), runRender(ten), runFloor(ten)})
    if (!r.ok) return state.SkipWithError("a process failed");
  std::vector<double> r1, r10, f1, f10, extraRender, extraFloor, ratio;
  std::int64_t round = 0;
  for (auto _ : state) {
    Run a, b, c, d; // render one, floor one, render ten, floor ten
    if (round++ % 2 == 0) {
      a = runRender(one), b = runFloor(one), c = runRender(ten), d = runFloor(ten);
    } else {
      d = runFloor(ten), c = runRender(ten), b = runFloor(one), a = runRender(one);
    }
    if (!a.ok || !b.ok || !c.ok || !d.ok) {
      state.SkipWithError("a process failed");
      break;
    }
    r1.push_back(a.seconds), f1.push_back(b.seconds);
    r10.push_back(c.seconds), f10.push_back(d.seconds);
    extraRender.push_back(c.seconds - a.seconds);
    extraFloor.push_back(d.seconds - b.seconds);
    // A round whose floor shows no extra cost counts, as the largest ratio.
    ratio.push_back(d.seconds > b.seconds ? (c.seconds - a.seconds) / (d.seconds - b.seconds)
                                          : std::numeric_limits<double>::infinity());
  }
  state.counters["extra_cases_ratio"] = median(ratio);
  state.counters["extra_cases_ms"] = median(extraRender) * 1e3;
  state.counters["extra_cases_floor_ms"] = median(extraFloor) * 1e3;
  state.counters["render_1case_ms"] = median(r1) * 1e3;
  state.counters["render_10case_ms"] = median(r10) * 1e3;
  state.counters["floor_1case_ms"] = median(f1) * 1e3;
  state.counters["floor_10case_ms"] = median(f10) * 1e3;
  state.counters["work_files_10case"] = double(ten.sizes.size());
  state.counters["work_mib_10case"] = double(ten.workBytes) / (1 << 20);
}

BENCHMARK(BM_OpenInFreshProcess)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

#endif
