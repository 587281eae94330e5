#pragma once
// Layout rules shared by the frame builder and the counts: where braces and
// walls go, which sections exist, the load intensities.
#include <vector>

#include "tools/gen/frame_gen.h"

namespace qora::gen::layout {

// Section numbers (positions in the section records, from 1).
enum SectionNo { C1 = 1, C2, G1, G2, B1, V1, V2, SectionTotal = V2 };

// A braced bay: an X-brace in the vertical plane along `plane` (0: the line
// y = line parallel to x, 1: the line x = line parallel to y), in bay `bay`.
struct BracedBay {
  int plane, line, bay;
};

// Core bay (lower-left grid corner) of the core walls.
inline int coreX(const FrameShape &s) {
  return (s.baysX - 1) / 2;
}
inline int coreY(const FrameShape &s) {
  return (s.baysY - 1) / 2;
}

// True when a core wall stands in bay `bay` of line `line` of `plane`.
bool wallAt(const FrameShape &s, int plane, int line, int bay);

// The braced bays of one storey (the same in every storey).
std::vector<BracedBay> bracedBays(const FrameShape &s);

// Walls per storey and their planes.
int wallsPerStorey(const FrameShape &s);

// Gravity line loads (kN/m) of a floor; the roof carries less.
struct FloorLoads {
  double deadX, deadY, liveX, liveY, snowX, snowY;
};
FloorLoads floorLoads(bool roof);

constexpr double WallWeight = 3.6;   // kN/m^2, 150 mm concrete
constexpr double SeismicCoeff = 0.2; // base shear / weight
constexpr double WindPressure = 1.2; // kN/m^2
// Storey shear is shared in proportion to these weights: a column 1, a
// braced bay and a wall as stiff as several columns.
constexpr double BracedBayWeight = 4.0;
constexpr double WallWeightShare = 10.0;
constexpr double SteelE = 2.05e8;    // kN/m^2
constexpr double DriftRatio = 250.0; // roof drift = height / 250 under the seismic case

} // namespace qora::gen::layout
