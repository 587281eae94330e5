#include "output/appearance_list.h"

#include <vector>

#include "data/settings_values.h"

namespace qora::output {

namespace {

using data::DisplayColor;
using data::DisplayStyle;
using data::DrawingSettings;

constexpr const char *Dash = "─";

struct ListRow {
  const char *caption;
  const DisplayColor DrawingSettings::*colour;           // a colour-only element, or
  const DisplayStyle *(*style)(const DrawingSettings &); // a font element
};

// The rows of every kind; the row sets below pick from them by position.
#define COLOUR(field) &DrawingSettings::field, nullptr
#define STYLE(expr)                                                                                \
  nullptr, +[](const DrawingSettings &s) -> const DisplayStyle * { return &s.expr; }
const ListRow Rows[] = {
    /* 0 */ {"架構図", COLOUR(ModelDrawColor)},
    /* 1 */ {"背景色(画面表示)", COLOUR(BackgroundColor)},
    /* 2 */ {"単独節点", COLOUR(IndipendentNodeColor)},
    /* 3 */ {"節点番号", STYLE(NodeStyle)},
    /* 4 */ {"骨組部材番号", STYLE(MemberNumberStyles[data::BeamIndex])},
    /* 5 */ {"トラス部材番号", STYLE(MemberNumberStyles[data::TrussIndex])},
    /* 6 */ {"壁エレメント番号", STYLE(MemberNumberStyles[data::WallIndex])},
    /* 7 */ {"境界条件", STYLE(BoundaryConditionStyle)},
    /* 8 */ {"断面記号", STYLE(SectionNameStyle)},
    /* 9 */ {"材端条件", STYLE(EndConditionStyle)},
    /* 10 */ {"部材座標方向軸", COLOUR(MemberCoordinateColor)},
    /* 11 */ {"全体座標方向軸", COLOUR(GlobalCoordinateColor)},
    /* 12 */ {"節点荷重図", STYLE(NodeForceStyle)},
    /* 13 */ {"ＣＭＱ荷重図", STYLE(CMQForceStyle)},
    /* 14 */ {"部材荷重図", STYLE(MemberLoadStyle)},
    /* 15 */ {"強制変位図", STYLE(DispForceStyle)},
    /* 16 */ {"温度荷重図", STYLE(TempForceStyle)},
    /* 17 */ {"変形図", STYLE(DisplacementStyle)},
    /* 18 */ {"モーメント図", STYLE(MomentStyle)},
    /* 19 */ {"せん断力図", STYLE(ShearForceStyle)},
    /* 20 */ {"軸力図", STYLE(AxialForceStyle)},
    /* 21 */ {"支点反力図", STYLE(SupportReactionStyle)},
    /* 22 */ {"固有モード図", COLOUR(EigenVectorColor)},
    /* 23 */ {"断面算定計算指定(柱)", STYLE(SectionDesignColumnStyle)},
    /* 24 */ {"断面算定計算指定(はり)", STYLE(SectionDesignGirderStyle)},
    /* 25 */ {"検定値図(曲げ検定値)", STYLE(MormentPermissionStyle)},
    /* 26 */ {"検定値図(せん断検定値)", STYLE(ShearPermissionStyle)},
    /* 27 */ {"検定値図(警告レベル)", STYLE(PermissionWarningStyle)},
    /* 28 */ {"検定値図(不適合)", STYLE(PermissionFatalStyle)},
    /* 29 */ {"タイトル(印刷のみ)", STYLE(TitleStyle)},
    /* 30 */ {"凡例", STYLE(SubTitleStyle)},
    /* 31 */ {"荷重ケース", STYLE(LoadCaseStyle)},
    /* 32 */ {"固有モード次数", STYLE(LoadCaseStyle)},
};
#undef COLOUR
#undef STYLE

std::vector<int> rowSet(data::DataKind kind) {
  switch (kind) {
  case data::DataKind::Input3D:
    return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 29, 30, 31};
  case data::DataKind::Result3D:
    return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 17, 18, 19, 20, 21, 29, 30, 31};
  case data::DataKind::EigenResult3D:
    return {0, 1, 3, 4, 5, 6, 11, 22, 29, 30, 32};
  case data::DataKind::InputM:
    return {0, 1, 3, 4, 5, 6, 8, 10, 11, 23, 24, 29, 30};
  case data::DataKind::ResultM:
    return {0, 1, 3, 4, 5, 6, 8, 10, 11, 25, 26, 27, 28, 29, 30, 31};
  default:
    return {};
  }
}

} // namespace

std::vector<ColourFontListRow> ColourFontListRows(data::DataKind kind,
                                                  const DrawingSettings &settings) {
  std::vector<ColourFontListRow> out;
  for (int index : rowSet(kind)) {
    const ListRow &r = Rows[index];
    const DisplayStyle *style = r.style ? r.style(settings) : nullptr;
    DisplayColor colour = style ? style->Color : settings.*(r.colour);
    ColourFontListRow row;
    row.caption = r.caption;
    // A white mark would vanish on the grid's white cells: an outlined one.
    if (colour == 0xFFFFFF) {
      row.mark = "□";
      row.markColour = 0;
    } else {
      row.mark = "■";
      row.markColour = colour;
    }
    row.fontName = style ? style->FontName : Dash;
    row.fontSize = style ? data::formatSettingNumber(style->FontSize) : Dash;
    out.push_back(std::move(row));
  }
  return out;
}

} // namespace qora::output
