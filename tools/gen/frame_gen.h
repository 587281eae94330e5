#pragma once
// Generator of believable building frames and of the analysis package's
// files for them: the static-analysis drawing file (.PLT), the eigen drawing
// file (.PLE) and the model work files of the input program. No real
// drawing files are at hand, so tests, benchmarks and the bundled sample are
// made with it.
//
// The frame is a regular steel building: bays in x and y, storeys; columns
// and girders as beams, X-braces (and optionally floor braces) as trusses,
// core walls as wall elements, fixed supports at the base. Results follow
// simple frame formulas (under gravity the girders' fixed-end moments
// distributed over the joints to the columns and the fixed bases, the beam
// end shears carried down the columns; under lateral loads storey shears
// shared by columns, braces and walls, sway linear with height) and the
// combination cases are sums of the basic cases, so the numbers are
// consistent with the loads.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace qora::gen {

constexpr int NodeLimit = 5000;     // nodes one drawing window can flag
constexpr int ElementLimit = 18000; // beams + trusses + walls
constexpr int MaxPoints = 21;       // intermediate points of a beam result

// How nodes and members are numbered. Engineers number real frames by floor
// and leave gaps; the drawing program must draw them whatever the numbers.
enum class Numbering : std::uint8_t {
  // Nodes by level: 1, 2, ... on the base, 101, 102, ... on the first floor
  // (falling back to 1, 2, 3 ... when that passes 99999); members 1, 2, 3 ...
  LevelNodes,
  Sequential, // nodes and members 1, 2, 3 ...
  // By floor from 101: nodes 101, 102, ... on the base and 201, ... on the
  // first floor; beams, trusses and walls 101, ... in storey 1, 201, ... in
  // storey 2 (hundreds, thousands or ten thousands as the counts need).
  ByFloor,
  // By floor with gaps: nodes by grid line (101-104, 111-114, ...), members
  // of a storey in groups that each begin on a fresh ten (columns 101-112,
  // girders along x 121-129, ...).
  Gaps,
};

struct FrameShape {
  int baysX = 3, baysY = 2, storeys = 4;
  int cases = 7;        // result cases, combinations included
  int combinations = 3; // combination cases among them (the last ones)
  int modes = 3;        // eigen modes of a .PLE
  double spanX = 6.0, spanY = 6.0, storeyHeight = 3.5; // metres
  int beamPoints = 3;   // intermediate points of horizontal beams, 0..21
  int columnPoints = 0; // intermediate points of columns, 0..21
  // Case k gives horizontal beams beamPoints - (k-1) mod (beamPoints+1)
  // points, so the counts differ from case to case.
  bool varyPointsByCase = false;
  int braceLines = 1;       // X-braces in end bays: 0 none, 1 perimeter lines, 2 every line
  bool floorBraces = false; // a horizontal diagonal in every bay of every floor
  bool coreWalls = true;    // four walls round the central bay in every storey
  int unitCode = 6;         // DataUnitCode (6: m, kN)
  double forceFactor = 1.0; // ForceConversionFactor; readers apply it for unit codes 9..11
  std::string title;        // UTF-8; empty: a title naming the building
  std::string subtitle;     // UTF-8; empty: the dimensions
  Numbering numbering = Numbering::LevelNodes;
};

struct FrameCounts {
  int nodes = 0, beams = 0, trusses = 0, walls = 0, sections = 0;
  int elements() const { return beams + trusses + walls; }
};

// Counts of the frame a shape gives, without building it.
FrameCounts countFrame(const FrameShape &shape);

// A shape with at most `nodes` nodes and `elements` elements, as close to both
// as the frame pattern allows (used for the 5000-node, 18000-member benchmark).
FrameShape shapeForTarget(int nodes = NodeLimit, int elements = ElementLimit, int cases = 10,
                          int combinations = 4);

enum class MemberRole : std::uint8_t {
  Column,
  GirderX,    // rigid girder along x
  GirderY,    // rigid girder along y on the end frames
  SecondaryY, // pin-ended beam along y inside the building
  Brace,      // vertical X-brace diagonal
  FloorBrace, // horizontal diagonal
};

struct Section {
  std::string name;           // up to 5 characters
  std::array<float, 5> props; // A, Iy, Iz, J (m^2, m^4), weight (kN/m)
};

// Every table below is in file order: results, member ends and wall corners
// refer to positions in it (indices from 1), never to the user numbers.
struct Node {
  std::int32_t number = 0; // user number, ascending
  double x = 0, y = 0, z = 0;
  std::int32_t support = 0;      // six fixity digits held as a number (111111 fixed)
  int gx = 0, gy = 0, level = 0; // grid position; level 0 is the base
};

struct Beam { // columns and girders; node indices from 1
  std::int32_t number = 0, nodeI = 0, nodeJ = 0, section = 0;
  std::int32_t endCodeI = 0, endCodeJ = 0;
  std::array<float, 3> orientation{};
  MemberRole role = MemberRole::Column;
  int storey = 0; // storey of a column, floor of a girder
  double length = 0;
  int points = 0; // intermediate points (before any variation by case)
};

struct Truss {
  std::int32_t number = 0, nodeI = 0, nodeJ = 0, section = 0;
  std::array<float, 3> orientation{};
  MemberRole role = MemberRole::Brace;
  int storey = 0;
  int plane = 0; // brace plane parallel to x (0) or y (1)
  int sign = 1;  // +1: rises towards +x / +y (tension under a positive sway)
  double length = 0;
};

struct Wall {
  std::int32_t number = 0;
  std::array<std::int32_t, 4> corners{}; // node indices: bottom i, bottom j, top j, top i
  std::array<float, 9> matrix{};         // 3 x 3, column by column; first row = along the wall
  std::string label;                     // ASCII, up to 8 characters
  int plane = 0;                         // parallel to x (0) or y (1)
  int storey = 0;
  double length = 0, height = 0;
};

enum class CaseKind : std::uint8_t {
  Dead,
  Live,
  SeismicX,
  SeismicY,
  WindX,
  WindY,
  Snow,
  Combination
};

struct LoadCase {
  std::string name; // "G", "P", "Kx", ... or "G+P+Kx"
  CaseKind kind = CaseKind::Dead;
  double scale = 1.0;                        // basic cases: factor on the load pattern
  std::vector<std::pair<int, double>> terms; // combinations: (basic case number, factor)
};

// The largest values of one case as an unpacker gathers them: after the
// force conversion, over the end, centre and point values of every element.
struct CaseMaxima {
  float displacement = 0, axial = 0, shear = 0, moment = 0;
};

struct Frame {
  FrameShape shape;
  FrameCounts counts;
  std::string title, subtitle;   // UTF-8
  std::vector<Section> sections; // index 0 is section 1
  std::vector<Node> nodes;       // index 0 is node index 1
  std::vector<Beam> beams;
  std::vector<Truss> trusses;
  std::vector<Wall> walls;
  std::vector<LoadCase> cases;      // case k at index k-1
  std::vector<CaseMaxima> maxima;   // per case, as the .PLT unpacker computes them
  std::vector<float> modeMaxima;    // per mode, as the .PLE unpacker computes them
  std::vector<double> floorWeights; // gravity (G+P) per floor 1..storeys, index 0 unused
  int basicCases() const { return shape.cases - shape.combinations; }
  // The force conversion factor a reader applies (1 unless the unit code is 9..11).
  double readerForceFactor() const;
};

struct GenResult {
  bool ok = true;
  std::string error; // names the file or the bad value
  explicit operator bool() const { return ok; }
};

// Builds the frame of `shape` with its cases and expected numbers. Fails for
// sizes out of range, more than 5000 nodes or 18000 elements, bad case
// counts, or a numbering by floor that passes 99999.
GenResult buildFrame(const FrameShape &shape, Frame &out);

// Section forces of one member in one case: N constant; the moments about
// the two local axes M(x) = a + b x + c x^2 along the member from end i; the
// shears are their derivatives.
struct MemberForces {
  double axial = 0;
  std::array<double, 3> m1{}, m2{};
};
struct WallForces {
  double shear = 0, axial = 0, momentBottom = 0, momentTop = 0;
};
struct CaseResults {
  std::vector<std::array<double, 6>> displacement; // per node: ux uy uz rx ry rz
  std::vector<std::array<double, 6>> reaction;     // per node: Fx Fy Fz Mx My Mz
  std::vector<MemberForces> beams;
  std::vector<double> trussAxial;
  std::vector<WallForces> walls;
  std::array<double, 3> appliedForce{};  // total applied load Fx, Fy, Fz
  std::array<double, 3> appliedMoment{}; // its moment about the origin, Mx, My, Mz
};

// The results of case k (1-based): a basic case from the frame formulas, a
// combination as the sum of its terms.
CaseResults caseResults(const Frame &frame, int k);

// Record values exactly as written into a .PLT (before any force conversion).
std::array<float, 12> dispRecordValues(const CaseResults &r, int node); // d1..d6, r1..r6
struct BeamResultValues {
  std::array<float, 15> header{}; // s1..s15
  std::int32_t points = 0;
  std::vector<std::array<float, 16>> point; // p1..p16 per point
};
BeamResultValues beamResultValues(const Frame &frame, const CaseResults &r, int beam, int k);
std::array<float, 15> trussResultValues(const CaseResults &r, int truss);
std::array<float, 12> wallResultValues(const CaseResults &r, int wall);
// Intermediate points of beam `beam` (1-based) in case k.
int beamPointCount(const Frame &frame, int beam, int k);

// Mode shape of mode m (1-based): x, y, z components per node, as written.
std::vector<std::array<float, 3>> modeShape(const Frame &frame, int m);

// Bytes of one beam result record with n intermediate points, markers included.
std::uint64_t beamResultRecordSize(int n);

// Writers. Each file goes through a temporary file and a rename, so a failed
// write leaves no partial file and keeps an older file of the same name.
GenResult writePlt(const std::string &path, const Frame &frame);
GenResult writePle(const std::string &path, const Frame &frame);
// Writes "CONTROLI.WOK", "DANMENI.WOK", "SETTENI.WOK", "BEAMI.WOK",
// "TRUSSI.WOK" and "WALLI.WOK" into `folder` (created when missing).
// With `withLoads` also the six load work files of the input program
// (tools/gen/load_files.h), so that an input folder offers the load diagrams
// as the input program's folders do; false writes the model files only.
GenResult writeInputFolder(const std::string &folder, const Frame &frame, bool withLoads = true);

// The load work files of the input program for the frame's basic cases
// ("LOADC.WOK", "NODEF.WOK", "CMQF.WOK", "TYPEF.WOK", "DISPF.WOK", "TEMPF.WOK").
GenResult writeLoadFiles(const std::string &folder, const Frame &frame);

// The section-check files of the M kinds (tools/gen/check_files.h): the
// check values of every beam element (".PLM"), and "MCAL.WOK" of the girders
// and columns designated for calculation.
GenResult writePlm(const std::string &path, const Frame &frame);
GenResult writeCalcDesignation(const std::string &path, const Frame &frame);

} // namespace qora::gen
