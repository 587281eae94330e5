// qora-fuzz-seeds OUT: writes the seed corpus of every harness into
// OUT/<harness>/, from a small generated frame read through the program's
// own unpacker, settings and registration code.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <unistd.h>

#include "data/file_ops.h"
#include "data/model_loader.h"
#include "data/settings_io.h"
#include "data/unpack_result.h"
#include "data/work_files.h"
#include "diagrams/load_files.h"
#include "fuzz/fuzz_support.h"
#include "platform/locale_setup.h"
#include "platform/settings_store.h"
#include "registration/entry_files.h"
#include "registration/entry_store.h"
#include "registration/register_drawing.h"
#include "tools/gen/frame_gen.h"

namespace {

namespace fs = std::filesystem;
using namespace qora;

std::string readAll(const std::string &path) {
  data::Bytes b;
  std::string error;
  data::readFileBytes(path, b, error);
  return std::string(b.begin(), b.end());
}

void put(const std::string &out, const std::string &harness, const std::string &name,
         const std::string &bytes) {
  fs::create_directories(out + "/" + harness);
  std::ofstream(out + "/" + harness + "/" + name, std::ios::binary) << bytes;
}

std::vector<std::string> readFiles(const std::string &folder,
                                   const std::vector<std::string> &names) {
  std::vector<std::string> files;
  for (const std::string &n : names)
    files.push_back(readAll(folder + "/" + n));
  return files;
}

// The unpacker's work files of the drawing file at `plt` and the point
// counts it keeps for case 1, as the own-work harness takes them.
bool putOwnWork(const std::string &out, const std::string &name, const std::string &plt) {
  fuzz::FuzzSession &f = fuzz::SessionForRun(data::DataKind::Result3D);
  if (!data::UnpackResultDrawingFile(f.s.data, plt).ok()) return false;
  auto files = readFiles(f.s.data.workFolder,
                         {"CONTROL.WOK", "SETTEN.WOK", "BEAM.WOK", "TRUSS.WOK", "WALL.WOK",
                          data::dispFileName(1), data::strsFileName(1), data::str2FileName(1)});
  std::string counts;
  const auto &row = f.s.data.results.MemberPointCounts[1];
  for (std::size_t e = 1; e < row.size(); ++e)
    counts += {char(row[e] & 0xFF), char((row[e] >> 8) & 0xFF)};
  files.push_back(counts);
  put(out, "own_work", name, fuzz::PackFiles(files));
  return true;
}

} // namespace

int main(int argc, char **argv) {
  qora::platform::UseUserLocaleWithPlainNumbers();
  if (argc != 2) {
    std::cerr << "usage: qora-fuzz-seeds OUT\n";
    return 2;
  }
  const std::string out = argv[1];
  // Outside the scratch folder, which every session empties.
  const std::string src =
      (fs::temp_directory_path() / ("qora-fuzz-seeds-" + std::to_string(::getpid()))).string();
  fs::create_directories(src);
  struct Cleanup {
    std::string folder;
    ~Cleanup() {
      std::error_code ec;
      fs::remove_all(folder, ec);
    }
  } cleanup{src};

  gen::FrameShape shape;
  shape.baysX = 1;
  shape.baysY = 1;
  shape.storeys = 1;
  shape.cases = 2;
  shape.combinations = 1;
  shape.modes = 2;
  shape.beamPoints = 1;
  shape.varyPointsByCase = true;
  shape.braceLines = 0;
  shape.coreWalls = false;
  gen::Frame frame;
  gen::buildFrame(shape, frame);
  gen::writePlt(src + "/FRAME.PLT", frame);
  gen::writePle(src + "/FRAME.PLE", frame);
  gen::writeInputFolder(src, frame, true);
  gen::writePlm(src + "/FRAME.PLM", frame);
  gen::writeCalcDesignation(src + "/MCAL.WOK", frame);

  put(out, "plt", "frame.plt", readAll(src + "/FRAME.PLT"));
  put(out, "ple", "frame.ple", readAll(src + "/FRAME.PLE"));
  put(out, "plm", "frame.plm", readAll(src + "/FRAME.PLM"));
  put(out, "mcal", "mcal.wok", readAll(src + "/MCAL.WOK"));
  put(out, "input_work", "frame",
      fuzz::PackFiles(readFiles(src, {"CONTROLI.WOK", "DANMENI.WOK", "SETTENI.WOK", "BEAMI.WOK",
                                      "TRUSSI.WOK", "WALLI.WOK"})));
  put(out, "load_work", "frame",
      fuzz::PackFiles(readFiles(
          src, {std::string(diagrams::LoadControlFile), std::string(diagrams::NodalLoadFile),
                std::string(diagrams::CmqLoadFile), std::string(diagrams::MemberLoadFile),
                std::string(diagrams::ForcedDisplacementFile),
                std::string(diagrams::TemperatureLoadFile)})));

  if (!putOwnWork(out, "frame", src + "/FRAME.PLT")) return 1;

  // A frame with core walls, floor braces and column points, whose diagrams draw the
  // wall bands, truss forces and column curves the first frame lacks.
  {
    gen::FrameShape walls = shape;
    walls.cases = 1;
    walls.combinations = 0;
    walls.modes = 1;
    walls.beamPoints = 0;
    walls.columnPoints = 1;
    walls.varyPointsByCase = false;
    walls.floorBraces = true;
    walls.coreWalls = true;
    walls.numbering = gen::Numbering::Gaps;
    gen::Frame wallFrame;
    gen::buildFrame(walls, wallFrame);
    gen::writePlt(src + "/WALLS.PLT", wallFrame);
    gen::writePle(src + "/WALLS.PLE", wallFrame);
    put(out, "plt", "walls.plt", readAll(src + "/WALLS.PLT"));
    put(out, "ple", "walls.ple", readAll(src + "/WALLS.PLE"));
    if (!putOwnWork(out, "walls", src + "/WALLS.PLT")) return 1;

    // The same frame with several stations on every beam and column, so
    // that the curves, bands and labels that run from station to station
    // are drawn.
    gen::FrameShape stations = walls;
    stations.beamPoints = 3;
    stations.columnPoints = 2;
    gen::Frame stationFrame;
    gen::buildFrame(stations, stationFrame);
    gen::writePlt(src + "/STATIONS.PLT", stationFrame);
    put(out, "plt", "stations.plt", readAll(src + "/STATIONS.PLT"));
    if (!putOwnWork(out, "stations", src + "/STATIONS.PLT")) return 1;
  }

  // Drawing files longer than the memory they are read through: the reads
  // move on through it, and the conversion reads the file a second time.
  {
    gen::FrameShape large;
    large.baysX = 4;
    large.baysY = 3;
    large.storeys = 5;
    large.cases = 12;
    large.combinations = 2;
    large.beamPoints = 21;
    large.columnPoints = 21;
    large.numbering = gen::Numbering::Gaps;
    gen::Frame largeFrame;
    gen::buildFrame(large, largeFrame);
    gen::writePlt(src + "/LARGE.PLT", largeFrame);
    gen::FrameShape modes;
    modes.baysX = 10;
    modes.baysY = 8;
    modes.storeys = 20;
    modes.modes = 150;
    modes.numbering = gen::Numbering::Gaps;
    gen::Frame modeFrame;
    gen::buildFrame(modes, modeFrame);
    gen::writePle(src + "/LARGE.PLE", modeFrame);
    for (const char *name : {"/LARGE.PLT", "/LARGE.PLE"})
      if (fs::file_size(src + name) <= data::WindowedFile::DefaultWindow) return 1;
    put(out, "plt", "over_read_memory.plt", readAll(src + "/LARGE.PLT"));
    put(out, "ple", "over_read_memory.ple", readAll(src + "/LARGE.PLE"));
  }

  // The settings store as the program writes it.
  {
    fuzz::FuzzSession &f = fuzz::SessionForRun(data::DataKind::Result3D);
    platform::SettingsStore store = platform::SettingsStore::atPath(src + "/QoraPlot.ini");
    data::SaveSettings(store, f.s.data.variant, data::DataKind::Result3D, f.s.data.settings);
    store.flush();
    put(out, "settings", "default.ini", readAll(src + "/QoraPlot.ini"));
    // With the entries the package's other programs write, which the exit
    // copies into "QORAWIN.INI": a long folder, an emptied pair, a Japanese
    // name.
    store.set("Data File", "3DDataFileName", "/home/kozo/jobs/2026/東町ビル　新築工事\\FRAME1");
    store.set("Data File", "3DEDataFileName", "\\");
    store.set("Data File", "MDDataFileName", "/m\\CHK");
    store.set("Data File", "MDataFileName", "/m\\CHK2");
    store.set("Data File", "STR1FileName", "/home/kozo\\STR1");
    store.set("Calcurate Condition", "SectionDesignType", "3D1");
    store.set("Calcurate Condition", "VintarApplication", "yes");
    store.set("Calcurate Condition", "DrawingType", "3DResult");
    store.flush();
    put(out, "settings", "data_files.ini", readAll(src + "/QoraPlot.ini"));
  }

  // Two registrations of the first window; the older generations' seeds
  // carry the same bytes, cut to their record length by the harness.
  {
    fuzz::FuzzSession &f = fuzz::SessionForRun(data::DataKind::Result3D);
    if (!data::UnpackResultDrawingFile(f.s.data, src + "/FRAME.PLT").ok()) return 1;
    if (!data::LoadModelFromWorkFiles(f.s.data).ok) return 1;
    if (!fuzz::OpenAndDrawFirstWindow(f)) return 1;
    registration::EntryState state;
    registration::LoadRegistrationList(f.s, state);
    registration::RegisterDrawing(f.s, state, 1, "立面図　Ｘ１");
    registration::LoadRegistrationList(f.s, state);
    registration::RegisterDrawing(f.s, state, 2, "plan");
    const registration::EntryPaths p = registration::RegistrationPaths(f.s);
    const std::string packed = fuzz::PackFiles({readAll(p.en2), readAll(p.ent)});
    const std::string names[] = {"current", "g2600", "g2522", "g2222"};
    for (int g = 0; g < 4; ++g) {
      // Registered over row 1 and row 1 deleted; then appended as row 3 and
      // row 2 deleted.
      put(out, "entries", names[g], std::string(1, char(g)) + packed);
      put(out, "entries", names[g] + "-add-del2",
          std::string(1, char(g | (2 << 2) | (1 << 4))) + packed);
    }
  }
  return 0;
}
