#include "diagrams/shear_members.h"

#include <cmath>

#include "diagrams/curve_marks.h"
#include "engine/diagram_scale.h"

namespace qora::diagrams {

ShearPass PrepareShearPass(engine::Session &s) {
  ShearPass p;
  p.record = &WindowOutputRecord(s, s.ShearOutput);
  if (p.record->ListMode != 3) MarkStressDiagramMembers(s, ShearMarks);
  p.scale = ResultDiagramScale(s, engine::ShearDiagram, *p.record);
  p.colour = engine::LayerColour(s, s.draw.OutputDevice, s.data.settings.ShearForceStyle.Color);
  p.decimals = WindowDecimals(s, 2);
  const auto &opt = s.data.settings.StressLabelOptions;
  p.automatic = opt[data::ShearCharAutoDisp] == data::SettingTrue;
  p.posEnd = opt[data::ShearCharPosiEnd] == data::SettingTrue;
  p.posCentre = opt[data::ShearCharPosiCent] == data::SettingTrue;
  p.posSpot = opt[data::ShearCharPosiSpot] == data::SettingTrue;
  p.parallel = opt[data::ShearCharDirctPara] == data::SettingTrue;
  return p;
}

bool ProjectShearDirection(const engine::Session &s, int element, const ShearColumns &col,
                           const data::MemberStressEntry &entry, ShearDirectionEnds &out) {
  out.Qi = ShearZeroed(StressValue(entry, col.endI));
  out.Qj = ShearZeroed(StressValue(entry, col.endJ));
  MemberEnds &ends = out.ends;
  ends = ProjectMemberEnds(s, element);
  if (!ends.ok) return false;
  ends.Xi = ShearCoordinate(ends.Xi), ends.Yi = ShearCoordinate(ends.Yi);
  ends.Xj = ShearCoordinate(ends.Xj), ends.Yj = ShearCoordinate(ends.Yj);
  return true;
}

ShearElement ShearElementDirections(engine::Session &s, int element, std::int16_t code,
                                    std::int16_t listMode, int beams, int trussEnd) {
  ShearElement out;
  if (element > beams && element <= trussEnd) return out;
  if (code <= 0) return out;
  int k = int(std::lround(code / 10.0));
  if (listMode != 3 && k == 0) return out;
  Vec3 x;
  ComputeMemberDirection(s, element, x, out.axis1, out.axis2);
  if (listMode == 3) k = CompareProjectedLengths(s, out.axis1, out.axis2);
  // A wall panel has the first direction only.
  if (element > trussEnd) k = (k == 1 || k == 3) ? 1 : 0;
  out.directions = k;
  return out;
}

} // namespace qora::diagrams
