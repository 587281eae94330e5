#include "output/appearance_elements.h"

namespace qora::output {

using data::DisplayColor;
using data::DisplayStyle;
using data::DrawingSettings;

#define COLOUR(field) +[](DrawingSettings &s) -> DisplayColor & { return s.field; }, nullptr
#define STYLE(field) nullptr, +[](DrawingSettings &s) -> DisplayStyle & { return s.field; }

using K = ElementEditKind;

const std::array<DisplayElement, 32> DisplayElementTable{{
    {1, "架構図", "ModelDraw", K::FrameColourWidth, COLOUR(ModelDrawColor)},
    {2, "単独節点", "IndipendentNode", K::ColourOnly, COLOUR(IndipendentNodeColor)},
    {3, "節点番号", "Node", K::ColourFont, STYLE(NodeStyle)},
    {4, "骨組部材番号", "Beam", K::ColourFont, STYLE(MemberNumberStyles[data::BeamIndex])},
    {5, "トラス部材番号", "Truss", K::ColourFont, STYLE(MemberNumberStyles[data::TrussIndex])},
    {6, "壁エレメント番号", "Wall", K::ColourFont, STYLE(MemberNumberStyles[data::WallIndex])},
    {7, "境界条件", "BoundaryCondition", K::ColourFont, STYLE(BoundaryConditionStyle)},
    {8, "断面記号", "SectionName", K::ColourFont, STYLE(SectionNameStyle)},
    {9, "材端条件", "EndCondition", K::ColourFont, STYLE(EndConditionStyle)},
    {10, "部材座標方向軸", "MemberCoordinate", K::ColourOnly, COLOUR(MemberCoordinateColor)},
    {11, "全体座標方向軸", "GlobalCoordinate", K::ColourOnly, COLOUR(GlobalCoordinateColor)},
    {12, "節点荷重図", "NodeForce", K::ColourFont, STYLE(NodeForceStyle)},
    {13, "ＣＭＱ荷重図", "CMQForce", K::ColourFont, STYLE(CMQForceStyle)},
    {14, "部材荷重図", "MemberLoad", K::ColourFont, STYLE(MemberLoadStyle)},
    {15, "強制変位図", "DispForce", K::ColourFont, STYLE(DispForceStyle)},
    {16, "温度荷重図", "TempForce", K::ColourFont, STYLE(TempForceStyle)},
    {17, "変形図", "Displacement", K::ColourFontLineType, STYLE(DisplacementStyle)},
    {18, "モーメント図", "Moment", K::ColourFont, STYLE(MomentStyle)},
    {19, "せん断力図", "ShearForce", K::ColourFont, STYLE(ShearForceStyle)},
    {20, "軸力図", "AxialForce", K::ColourFont, STYLE(AxialForceStyle)},
    {21, "支点反力図", "SupportReaction", K::ColourFont, STYLE(SupportReactionStyle)},
    {22, "固有モード図", "EigenVector", K::ColourOnly, COLOUR(EigenVectorColor)},
    {23, "計算指定柱部材", "SectionDesignColumn", K::ColourFont, STYLE(SectionDesignColumnStyle)},
    {24, "計算指定はり部材", "SectionDesignGirder", K::ColourFont, STYLE(SectionDesignGirderStyle)},
    {25, "曲げ検定値", "MormentPermission", K::ColourFont, STYLE(MormentPermissionStyle)},
    {26, "せん断検定値", "ShearPermission", K::ColourFont, STYLE(ShearPermissionStyle)},
    {27, "検定値警告レベル", "PermissionWarning", K::ColourFont, STYLE(PermissionWarningStyle)},
    {28, "検定値不適合", "PermissionFatal", K::ColourFont, STYLE(PermissionFatalStyle)},
    {29, "タイトル", "Title", K::ColourFont, STYLE(TitleStyle)},
    {30, "凡例", "SubTitle", K::ColourFont, STYLE(SubTitleStyle)},
    {31, "荷重ケース", "LoadCase", K::ColourFont, STYLE(LoadCaseStyle)},
    // The eigen kind calls its load-case line the mode number; same record.
    {32, "モード次数", "LoadCase", K::ColourFont, STYLE(LoadCaseStyle)},
}};

#undef COLOUR
#undef STYLE

const DisplayElement *FindDisplayElement(std::string_view text) {
  for (const auto &e : DisplayElementTable)
    if (e.text == text) return &e;
  return nullptr;
}

std::vector<const DisplayElement *> ElementListForKind(data::DataKind kind,
                                                       bool loadDiagramsEnabled) {
  std::vector<int> rows;
  auto range = [&rows](int from, int to) {
    for (int r = from; r <= to; ++r)
      rows.push_back(r);
  };
  switch (kind) {
  case data::DataKind::Input3D:
    range(1, 11);
    if (loadDiagramsEnabled) range(12, 16);
    rows.insert(rows.end(), {29, 30, 31});
    break;
  case data::DataKind::Result3D:
    range(1, 11);
    range(17, 21);
    rows.insert(rows.end(), {29, 30, 31});
    break;
  case data::DataKind::EigenResult3D:
    rows = {1, 3, 4, 5, 6, 11, 22, 29, 30, 32};
    break;
  case data::DataKind::InputM:
    rows = {1, 3, 4, 5, 6, 8, 10, 11, 23, 24, 29, 30};
    break;
  case data::DataKind::ResultM:
    rows = {1, 3, 4, 5, 6, 8, 10, 11, 25, 26, 27, 28, 29, 30, 31};
    break;
  default:
    break;
  }
  std::vector<const DisplayElement *> out;
  out.reserve(rows.size());
  for (int r : rows)
    out.push_back(&DisplayElementTable[std::size_t(r - 1)]);
  return out;
}

DisplayColor &ElementColour(const DisplayElement &e, DrawingSettings &s) {
  return e.style ? e.style(s).Color : e.colour(s);
}

} // namespace qora::output
