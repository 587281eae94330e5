#pragma once
// The input program's load work files for a generated frame: the load
// control file "LOADC.WOK" with its cases and counts, the per-case nodal,
// CMQ and member loads ("NODEF.WOK", "CMQF.WOK", "TYPEF.WOK") and the loads
// without a case ("DISPF.WOK", "TEMPF.WOK"). Little-endian 4-byte fields,
// fixed-length records, no markers.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/gen/frame_gen.h"

namespace qora::gen {

struct NodalLoad {
  std::int32_t node = 0;         // user number
  std::array<float, 6> values{}; // X, Y, Z, θx, θy, θz
};
struct MemberLoad {
  std::int32_t beam = 0;      // user number of a beam
  std::int32_t loadType = 0;  // shown in the label
  std::int32_t direction = 0; // 1..9: X, Y, Z repeating
};
struct TemperatureLoad {
  std::int32_t node = 0;
  float value = 0;
};
struct CaseLoads {
  std::int32_t number = 0; // the case number shown in the case list
  std::vector<NodalLoad> nodal;
  std::vector<std::int32_t> cmq; // beam numbers
  std::vector<MemberLoad> member;
};
struct LoadFileSet {
  std::vector<CaseLoads> cases;
  std::vector<NodalLoad> forced;
  std::vector<TemperatureLoad> temperature;
};

// Loads that follow the frame's basic cases: gravity as CMQ marks and
// member loads on the girders, lateral cases as storey forces at the nodes
// of the loaded face, snow on the roof; settlement of two supports as forced
// displacements and a roof temperature.
LoadFileSet buildLoadSet(const Frame &frame);

// Writes the six files into `folder` (created when missing).
GenResult writeLoadFiles(const std::string &folder, const LoadFileSet &loads);
GenResult writeLoadFiles(const std::string &folder, const Frame &frame);

} // namespace qora::gen
