// The open as the user meets it: a fresh process of the render tool opening
// the generated benchmark frame (5000 nodes, 18000 members) and drawing its
// first window, frame only, against the floor program in the same run: a
// fresh process that reads the drawing file once through a 1 MiB buffer and
// writes the bytes it read into as many fresh files, of the same sizes, as
// the open writes work files. Each round runs both on the frame with one
// case, with two cases and with 10 cases, the order reversed from round to
// round, so that neither always meets the write-back of the other. What the
// extra cases cost is the 10-case time less the time of the smaller frame,
// the same for the floor; `extra_cases_ratio` (nine extra cases, over the
// one-case frame) and `extra_cases_ratio_2` (eight, over the two-case frame,
// whose drawing file is, like the 10-case one, longer than the window the
// open reads it through, while the one-case file fits in it) are the median
// over the rounds of the first over the median of the second, with a 95 %
// interval from the rounds drawn again (`_low95`, `_high95`): a ratio taken
// round by round divides by the floor's few tens of milliseconds and swings
// with the machine's noise. Run alone:
// qora-bench --benchmark_filter=OpenInFreshProcess
#if defined(QORA_HAVE_GEN) && defined(QORA_OPEN_RENDER) && defined(QORA_OPEN_FLOOR)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <limits>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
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

// The three frames, written once into `folder`.
struct OpenFrames {
  std::string folder;
  OpenFrame one, two, ten;
  OpenFrames() {
    folder =
        (fs::temp_directory_path() / ("qora-bench-open-" + std::to_string(::getpid()))).string();
    fs::create_directories(folder + "/temp");
    make(one, 1, 0, "ONE");
    make(two, 2, 0, "TWO");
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

// The value below which the fraction `q` of `v` lies (linear between ranks).
double quantile(std::vector<double> v, double q) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const double at = q * double(v.size() - 1);
  const std::size_t i = std::size_t(at);
  if (i + 1 >= v.size()) return v.back();
  return v[i] + (at - double(i)) * (v[i + 1] - v[i]);
}
double median(const std::vector<double> &v) {
  return quantile(v, 0.5);
}

// The render tool and the floor on one frame in one round.
struct Pair {
  Run render, floor;
};

// What the extra cases of the 10-case frame over a smaller one cost the open
// and the floor, round by round.
struct ExtraCases {
  std::vector<double> render, floor;
  void add(const Pair &small, const Pair &ten) {
    render.push_back(ten.render.seconds - small.render.seconds);
    floor.push_back(ten.floor.seconds - small.floor.seconds);
  }
  // The median extra cost of the open over that of the floor. A floor that
  // shows no extra cost gives the largest ratio.
  static double ratio(const std::vector<double> &r, const std::vector<double> &f) {
    const double floorExtra = median(f);
    return floorExtra > 0 ? median(r) / floorExtra : std::numeric_limits<double>::infinity();
  }
  // The ratio's 95 % interval: the rounds drawn again at random, with
  // repeats, as many times as below (a fixed seed, so a run repeats).
  std::pair<double, double> interval() const {
    std::mt19937 random(20261213);
    std::uniform_int_distribution<std::size_t> pick(0, render.size() - 1);
    std::vector<double> ratios, r(render.size()), f(floor.size());
    for (int draw = 0; draw < 2000; ++draw) {
      for (std::size_t i = 0; i < r.size(); ++i) {
        const std::size_t k = pick(random);
        r[i] = render[k], f[i] = floor[k];
      }
      ratios.push_back(ratio(r, f));
    }
    return {quantile(ratios, 0.025), quantile(ratios, 0.975)};
  }
  void report(benchmark::State &state, const std::string &suffix) const {
    if (render.empty()) return;
    const auto [low, high] = interval();
    state.counters["extra_cases_ratio" + suffix] = ratio(render, floor);
    state.counters["extra_cases_ratio" + suffix + "_low95"] = low;
    state.counters["extra_cases_ratio" + suffix + "_high95"] = high;
    state.counters["extra_cases_ms" + suffix] = median(render) * 1e3;
    state.counters["extra_cases_floor_ms" + suffix] = median(floor) * 1e3;
  }
};

void BM_OpenInFreshProcess(benchmark::State &state) {
  static OpenFrames frames;
  const OpenFrame *frame[3] = {&frames.one, &frames.two, &frames.ten};
  for (const OpenFrame *f : frame)
    if (!f->ok) return state.SkipWithError("generator or unpack failed");
  // One untimed round: the files were just written, and the programs not
  // yet run.
  for (const OpenFrame *f : frame)
    if (!runRender(*f).ok || !runFloor(*f).ok) return state.SkipWithError("a process failed");
  std::vector<double> renderMs[3], floorMs[3];
  ExtraCases overOne, overTwo;
  std::int64_t round = 0;
  for (auto _ : state) {
    Pair p[3]; // one, two, ten cases
    if (round++ % 2 == 0) {
      for (int i = 0; i < 3; ++i)
        p[i].render = runRender(*frame[i]), p[i].floor = runFloor(*frame[i]);
    } else {
      for (int i = 2; i >= 0; --i)
        p[i].floor = runFloor(*frame[i]), p[i].render = runRender(*frame[i]);
    }
    bool ok = true;
    for (const Pair &x : p)
      ok = ok && x.render.ok && x.floor.ok;
    if (!ok) {
      state.SkipWithError("a process failed");
      break;
    }
    for (int i = 0; i < 3; ++i) {
      renderMs[i].push_back(p[i].render.seconds * 1e3);
      floorMs[i].push_back(p[i].floor.seconds * 1e3);
    }
    overOne.add(p[0], p[2]);
    overTwo.add(p[1], p[2]);
  }
  overOne.report(state, "");
  overTwo.report(state, "_2");
  const char *names[3] = {"1case", "2case", "10case"};
  for (int i = 0; i < 3; ++i) {
    state.counters[std::string("render_") + names[i] + "_ms"] = median(renderMs[i]);
    state.counters[std::string("floor_") + names[i] + "_ms"] = median(floorMs[i]);
    state.counters[std::string("drawing_mib_") + names[i]] =
        double(fs::file_size(frame[i]->plt)) / (1 << 20);
  }
  state.counters["work_files_10case"] = double(frames.ten.sizes.size());
  state.counters["work_mib_10case"] = double(frames.ten.workBytes) / (1 << 20);
}

BENCHMARK(BM_OpenInFreshProcess)->Unit(benchmark::kMillisecond)->Iterations(41);

} // namespace

#endif
