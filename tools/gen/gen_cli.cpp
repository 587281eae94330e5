#include "tools/gen/gen_cli.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <optional>

#include "tools/gen/frame_gen.h"
#include "tools/gen/frame_numbering.h"

namespace qora::gen {

namespace {

struct BadArgument {
  std::string text;
};

int parseInt(const std::string &name, const std::string &v) {
  int out = 0;
  auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
  if (ec != std::errc() || end != v.data() + v.size())
    throw BadArgument{name + " needs a whole number, not '" + v + "'"};
  return out;
}

double parseReal(const std::string &name, const std::string &v) {
  double out = 0;
  auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
  if (ec != std::errc() || end != v.data() + v.size() || !std::isfinite(out))
    throw BadArgument{name + " needs a number, not '" + v + "'"};
  return out;
}

} // namespace

// The check values at `target` and MCAL.WOK beside them.
static GenResult writeCheckFiles(const std::string &target, const Frame &frame) {
  if (GenResult r = writePlm(target, frame); !r) return r;
  std::filesystem::path folder = std::filesystem::path(target).parent_path();
  return writeCalcDesignation((folder / "MCAL.WOK").string(), frame);
}

std::string generatorUsage() {
  return "usage: qora-gen plt|ple|input|plm OUT [options]\n"
         "Writes a generated building frame: a static-analysis drawing file (plt),\n"
         "an eigen drawing file (ple), or the input program's model work files into\n"
         "the folder OUT (input).\n"
         "plm writes the frame's section-check values OUT (.PLM) and, in the same\n"
         "folder, its calculation designation MCAL.WOK; write the frame's plt with\n"
         "the same options for the M data kinds.\n"
         "\n"
         "options:\n"
         "  --bays-x N          bays along x (default 3)\n"
         "  --bays-y N          bays along y (default 2)\n"
         "  --storeys N         storeys (default 4)\n"
         "  --cases N           result cases, combinations included (default 7)\n"
         "  --combinations N    combination cases among them (default 3)\n"
         "  --modes N           eigen modes of a ple file (default 3)\n"
         "  --span-x M          bay width along x in metres (default 6)\n"
         "  --span-y M          bay width along y in metres (default 6)\n"
         "  --storey-height M   storey height in metres (default 3.5)\n"
         "  --points N          intermediate points of horizontal beams, 0 to 21 (default 3)\n"
         "  --vary-points       let the point count differ from case to case\n"
         "  --unit-code N       unit code of the data set, 0 to 11 (default 6: m, kN)\n"
         "  --force-factor F    force conversion factor (applied for unit codes 9 to 11)\n"
         "  --title TEXT        title of the data set\n"
         "  --numbering NAME    how nodes and members are numbered (default level):\n"
         "                        level       nodes 1, 2, ... on the base, 101, ... on\n"
         "                                    the first floor; members 1, 2, 3 ...\n"
         "                        sequential  nodes and members 1, 2, 3 ...\n"
         "                        floor       nodes 101, ... on the base, 201, ... above;\n"
         "                                    members 101, ... in storey 1, 201, ...\n"
         "                        gaps        as floor, with a gap after every grid line\n"
         "                                    and every group of members\n"
         "  --benchmark         about 5000 nodes and 18000 members, 10 cases\n"
         "  --help              show this text\n"
         "Limits: 5000 nodes, 18000 beams, trusses and walls.\n";
}

int runGenerator(const std::vector<std::string> &args, std::ostream &out, std::ostream &err) {
  for (const std::string &a : args)
    if (a == "--help" || a == "-h") {
      out << generatorUsage();
      return 0;
    }
  std::string kind, target;
  FrameShape shape;
  try {
    std::vector<std::string> positional;
    std::optional<int> bx, by, st, cases, combos, modes, points, unitCode;
    std::optional<double> sx, sy, sh, factor;
    std::optional<std::string> title;
    std::optional<Numbering> numbering;
    bool benchmark = false, vary = false;
    for (size_t i = 0; i < args.size(); ++i) {
      const std::string &a = args[i];
      auto value = [&]() -> const std::string & {
        if (i + 1 >= args.size()) throw BadArgument{a + " needs a value"};
        return args[++i];
      };
      if (a == "--bays-x")
        bx = parseInt(a, value());
      else if (a == "--bays-y")
        by = parseInt(a, value());
      else if (a == "--storeys")
        st = parseInt(a, value());
      else if (a == "--cases")
        cases = parseInt(a, value());
      else if (a == "--combinations")
        combos = parseInt(a, value());
      else if (a == "--modes")
        modes = parseInt(a, value());
      else if (a == "--points")
        points = parseInt(a, value());
      else if (a == "--unit-code")
        unitCode = parseInt(a, value());
      else if (a == "--span-x")
        sx = parseReal(a, value());
      else if (a == "--span-y")
        sy = parseReal(a, value());
      else if (a == "--storey-height")
        sh = parseReal(a, value());
      else if (a == "--force-factor")
        factor = parseReal(a, value());
      else if (a == "--title")
        title = value();
      else if (a == "--numbering") {
        Numbering scheme{};
        const std::string &name = value();
        if (!numberingNamed(name, scheme))
          throw BadArgument{"unknown numbering '" + name + "' (level, sequential, floor or gaps)"};
        numbering = scheme;
      } else if (a == "--benchmark")
        benchmark = true;
      else if (a == "--vary-points")
        vary = true;
      else if (a.size() > 1 && a[0] == '-')
        throw BadArgument{"unknown option " + a};
      else
        positional.push_back(a);
    }
    if (positional.size() != 2) throw BadArgument{"expected plt, ple or input and OUT"};
    kind = positional[0], target = positional[1];
    if (kind != "plt" && kind != "ple" && kind != "input" && kind != "plm")
      throw BadArgument{"unknown kind '" + kind + "' (plt, ple, input or plm)"};
    if (benchmark) shape = shapeForTarget();
    if (bx) shape.baysX = *bx;
    if (by) shape.baysY = *by;
    if (st) shape.storeys = *st;
    if (cases) shape.cases = *cases;
    if (combos) shape.combinations = *combos;
    if (modes) shape.modes = *modes;
    if (points) shape.beamPoints = *points;
    if (unitCode) shape.unitCode = *unitCode;
    if (sx) shape.spanX = *sx;
    if (sy) shape.spanY = *sy;
    if (sh) shape.storeyHeight = *sh;
    if (factor) shape.forceFactor = *factor;
    if (title) shape.title = *title;
    if (numbering) shape.numbering = *numbering;
    shape.varyPointsByCase = vary;
    // With fewer cases than the default combinations, keep one basic case.
    if (cases && !combos && shape.combinations >= shape.cases) shape.combinations = shape.cases - 1;
  } catch (const BadArgument &bad) {
    err << "qora-gen: " << bad.text << "\nTry 'qora-gen --help'.\n";
    return 2;
  }

  Frame frame;
  if (GenResult r = buildFrame(shape, frame); !r) {
    err << "qora-gen: " << r.error << "\n";
    return 1;
  }
  GenResult r = kind == "plt"   ? writePlt(target, frame)
                : kind == "ple" ? writePle(target, frame)
                : kind == "plm" ? writeCheckFiles(target, frame)
                                : writeInputFolder(target, frame);
  if (!r) {
    err << "qora-gen: " << r.error << "\n";
    return 1;
  }
  out << "wrote " << target << ": " << frame.counts.nodes << " nodes, " << frame.counts.beams
      << " beams, " << frame.counts.trusses << " trusses, " << frame.counts.walls << " walls, "
      << (kind == "ple" ? shape.modes : shape.cases)
      << (kind == "ple" ? " modes"
                        : " cases (" + std::to_string(shape.combinations) + " combinations)");
  std::error_code ec;
  if (kind != "input")
    if (auto size = std::filesystem::file_size(target, ec); !ec) out << ", " << size << " bytes";
  out << "\n";
  return 0;
}

} // namespace qora::gen
