// Unpacking, model loading and one case's result loading on a generated
// frame of 5000 nodes and 18000 members with 10 cases, and the model load of
// a small frame numbered with gaps (what most data sets are). The unpack benchmark
// reports `ratio_vs_baseline`: its time over the time of copying the
// drawing file to a fresh file in the same folder; and `ratio_vs_same_bytes`:
// its time over the time of writing the files it wrote (same names, same
// bytes, fresh files, no flush to the disk). The three are measured in the
// same run, the unpack and the write turn about.
#if defined(QORA_HAVE_GEN)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>
#include <utility>
#include <vector>

#include "data/data_session.h"
#include "data/model_loader.h"
#include "data/result_loaders.h"
#include "data/unpack_result.h"
#include "data/work_files.h"
#include "tests/support/result_caches.h"
#include "tools/gen/frame_gen.h"

namespace {

using Clock = std::chrono::steady_clock;

// The generated drawing file and a work folder beside it, made once.
struct BenchData {
  std::string folder, plt, work, copy, same;
  qora::gen::FrameCounts counts;
  bool ok = false;
  explicit BenchData(const qora::gen::FrameShape &shape, const char *tag) {
    folder = (std::filesystem::temp_directory_path() /
              ("qora-bench-" + std::string(tag) + "-" + std::to_string(::getpid())))
                 .string();
    std::filesystem::create_directories(folder + "/temp");
    plt = folder + "/BENCH.PLT";
    work = folder + "/temp";
    copy = folder + "/COPY.PLT";
    same = folder + "/same";
    std::filesystem::create_directories(same);
    qora::gen::Frame frame;
    if (!qora::gen::buildFrame(shape, frame)) return;
    counts = frame.counts;
    ok = bool(qora::gen::writePlt(plt, frame));
  }
  ~BenchData() {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  void session(qora::data::DataSession &s) const {
    s.dataKind = qora::data::DataKind::Result3D;
    s.applicationFolder = folder;
    s.workFolder = work;
  }
};

BenchData &data() {
  static BenchData d(qora::gen::shapeForTarget(5000, 18000, 10, 4), "large");
  return d;
}

// The generator's default frame (3 by 2 bays, 4 storeys) numbered from 101
// with gaps.
BenchData &smallData() {
  static BenchData d(
      [] {
        qora::gen::FrameShape shape;
        shape.numbering = qora::gen::Numbering::Gaps;
        return shape;
      }(),
      "small");
  return d;
}

// A plain file-to-file copy into a fresh file: read and write in blocks of
// 1 MiB. The old copy goes first, as the unpack removes its old work files:
// a file written over in place makes ext4 start writing it back at close.
bool copyFile(const std::string &from, const std::string &to) {
  ::unlink(to.c_str());
  int in = ::open(from.c_str(), O_RDONLY);
  int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  bool ok = in >= 0 && out >= 0;
  static std::vector<char> buf(1 << 20);
  while (ok) {
    ssize_t n = ::read(in, buf.data(), buf.size());
    if (n <= 0) break;
    ok = ::write(out, buf.data(), std::size_t(n)) == n;
  }
  if (in >= 0) ::close(in);
  if (out >= 0) ::close(out);
  return ok;
}

// A file as the unpack left it in the work folder.
struct WrittenFile {
  std::string name;
  std::vector<char> bytes;
};

std::vector<WrittenFile> filesIn(const std::string &folder) {
  std::vector<WrittenFile> files;
  for (const auto &e : std::filesystem::directory_iterator(folder)) {
    WrittenFile f{e.path().filename().string(), std::vector<char>(e.file_size())};
    std::FILE *in = std::fopen(e.path().c_str(), "rb");
    if (in) {
      if (std::fread(f.bytes.data(), 1, f.bytes.size(), in) != f.bytes.size()) f.bytes.clear();
      std::fclose(in);
    }
    files.push_back(std::move(f));
  }
  return files;
}

// Writes each file whole into `folder` under its name, as a new file: one
// written over in place makes ext4 start writing it back at close, which
// the unpack's own work files avoid the same way.
bool writeFiles(const std::string &folder, const std::vector<WrittenFile> &files) {
  bool ok = true;
  for (const WrittenFile &f : files) {
    const std::string path = folder + "/" + f.name;
    ::unlink(path.c_str());
    int out = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ok = ok && out >= 0 && ::write(out, f.bytes.data(), f.bytes.size()) == ssize_t(f.bytes.size());
    if (out >= 0) ok = ::close(out) == 0 && ok;
  }
  return ok;
}

void BM_CopyBaseline(benchmark::State &state) {
  BenchData &d = data();
  if (!d.ok) return state.SkipWithError("generator failed");
  for (auto _ : state)
    if (!copyFile(d.plt, d.copy)) state.SkipWithError("copy failed");
  state.SetBytesProcessed(std::int64_t(state.iterations()) *
                          std::int64_t(std::filesystem::file_size(d.plt)));
}

void BM_UnpackResultDrawingFile(benchmark::State &state) {
  BenchData &d = data();
  if (!d.ok) return state.SkipWithError("generator failed");
  qora::data::DataSession s;
  d.session(s);
  // One untimed round first: the drawing file was just written and its
  // write-back, and the first creation of the files, would otherwise fall
  // into a run that may have a single iteration.
  if (!qora::data::UnpackResultDrawingFile(s, d.plt).ok()) return state.SkipWithError("unpack");
  copyFile(d.plt, d.copy);
  const std::vector<WrittenFile> written = filesIn(d.work);
  writeFiles(d.same, written);
  auto timed = [](auto &&step, double &seconds) {
    const auto t0 = Clock::now();
    const bool ok = step();
    const double t = std::chrono::duration<double>(Clock::now() - t0).count();
    seconds += t;
    return std::pair{ok, t};
  };
  double unpackSeconds = 0, sameSeconds = 0, copySeconds = 0;
  std::int64_t round = 0;
  for (auto _ : state) {
    auto unpack = [&] { return qora::data::UnpackResultDrawingFile(s, d.plt).ok(); };
    auto same = [&] { return writeFiles(d.same, written); };
    auto copy = [&] { return copyFile(d.plt, d.copy); };
    // Turn about: the unpack before the same-bytes write in one round and
    // after it in the next, the copy last in both. So each of the two
    // follows the other in one round and the copy in the next, and meets
    // the same write-back of what was written before it; those drift over a
    // run of some seconds.
    std::pair<bool, double> u;
    bool ok = true;
    if (round++ % 2 == 0) {
      u = timed(unpack, unpackSeconds);
      ok = timed(same, sameSeconds).first;
    } else {
      ok = timed(same, sameSeconds).first;
      u = timed(unpack, unpackSeconds);
    }
    ok = timed(copy, copySeconds).first && ok;
    if (!u.first || !ok) state.SkipWithError("unpack, write or copy failed");
    state.SetIterationTime(u.second);
  }
  const double n = double(std::max<std::int64_t>(1, state.iterations()));
  const double unpackMean = unpackSeconds / n, sameMean = sameSeconds / n,
               copyMean = copySeconds / n;
  state.counters["ratio_vs_baseline"] = copyMean > 0 ? unpackMean / copyMean : 0;
  state.counters["ratio_vs_same_bytes"] = sameMean > 0 ? unpackMean / sameMean : 0;
  state.counters["same_bytes_ms"] = sameMean * 1e3;
  state.counters["copy_ms"] = copyMean * 1e3;
  state.counters["work_files"] = double(written.size());
  state.counters["plt_bytes"] = double(std::filesystem::file_size(d.plt));
  state.SetBytesProcessed(std::int64_t(state.iterations()) *
                          std::int64_t(std::filesystem::file_size(d.plt)));
}

// Loads the model of `d`, unpacked once, again and again.
void loadModel(benchmark::State &state, BenchData &d) {
  if (!d.ok) return state.SkipWithError("generator failed");
  qora::data::DataSession s;
  d.session(s);
  if (!qora::data::UnpackResultDrawingFile(s, d.plt).ok()) return state.SkipWithError("unpack");
  for (auto _ : state)
    if (!qora::data::LoadModelFromWorkFiles(s).ok) state.SkipWithError("load failed");
  state.counters["nodes"] = s.model.NodeCount;
  state.counters["members"] = s.model.MemberTotal;
}

void BM_LoadModelFromWorkFiles(benchmark::State &state) {
  loadModel(state, data());
}

void BM_LoadSmallModelFromWorkFiles(benchmark::State &state) {
  loadModel(state, smallData());
}

void BM_LoadOneCaseResults(benchmark::State &state) {
  BenchData &d = data();
  if (!d.ok) return state.SkipWithError("generator failed");
  qora::data::DataSession s;
  d.session(s);
  if (!qora::data::UnpackResultDrawingFile(s, d.plt).ok() ||
      !qora::data::LoadModelFromWorkFiles(s).ok)
    return state.SkipWithError("unpack or load failed");
  s.results.startWindow(0);
  qora::test_support::sizeWindowCaches(s.results, 0, s.model.NodeCount, s.model.MemberTotal);
  s.results.WindowCaseIds[0] = "1    ";
  for (auto _ : state) {
    bool ok = qora::data::ReadNodeDisplacements(s, 0).ok() &&
              qora::data::ReadSupportReactions(s, 0).ok() &&
              qora::data::LoadStressResults(s, 0).ok();
    if (!ok) state.SkipWithError("result load failed");
  }
}

BENCHMARK(BM_CopyBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnpackResultDrawingFile)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseManualTime();
BENCHMARK(BM_LoadModelFromWorkFiles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadSmallModelFromWorkFiles)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadOneCaseResults)->Unit(benchmark::kMillisecond);

} // namespace

#endif
