#include "shell/drawing_kinds.h"

#include <algorithm>
#include <array>

namespace qora::shell {
namespace {

struct Row {
  const char *caption;
  CommandId command;
  int dialogId;
};

constexpr std::array<Row, 20> DispatchTable{{
    {"架構図", CommandId::FrameDiagram, 0},
    {"単独節点", CommandId::IsolatedNodes, 0},
    {"修飾", CommandId::NumberLabels, 0},
    {"境界条件", CommandId::BoundaryConditions, 0},
    {"断面記号", CommandId::SectionSymbols, 0},
    {"材端条件", CommandId::MemberEndConditions, 0},
    {"部材座標方向軸", CommandId::MemberAxes, 0},
    {"全体座標方向軸", CommandId::GlobalAxes, 0},
    {"荷重ケース指定", CommandId::LoadCaseChoice, 0},
    {"変形図", CommandId::DeformationDiagram, 10},
    {"モーメント図", CommandId::MomentDiagram, 11},
    {"せん断力図", CommandId::ShearDiagram, 12},
    {"軸力図", CommandId::AxialDiagram, 13},
    {"支点反力図", CommandId::ReactionDiagram, 26},
    {"小数点以下桁数", CommandId::DecimalPlaces, 0},
    {"応力表示形式", CommandId::StressLabelStyle, 0},
    {"モード図", CommandId::ModeShapeDiagram, 15},
    {"荷重図", CommandId::LoadDiagram, 23},
    {"計算指定部材の表示", CommandId::CalcMemberDisplay, 31},
    {"断面算定結果の表示", CommandId::CheckRatioDisplay, 32},
}};

const std::vector<std::string> FrameItems{"架構図",         "単独節点",      "修飾",
                                          "境界条件",       "断面記号",      "材端条件",
                                          "部材座標方向軸", "全体座標方向軸"};

} // namespace

std::vector<std::string> drawingKindItems(data::DataKind kind, int analysisKind, bool loadsOffered,
                                          long loadCaseTotal) {
  using data::DataKind;
  switch (kind) {
  case DataKind::Result3D:
    if (analysisKind == 1) {
      auto items = FrameItems;
      for (const char *c : {"荷重ケース指定", "変形図", "モーメント図", "せん断力図", "軸力図",
                            "支点反力図", "小数点以下桁数", "応力表示形式"})
        items.emplace_back(c);
      return items;
    }
    if (analysisKind == 2) return FrameItems;
    return {};
  case DataKind::Input3D: {
    auto items = FrameItems;
    // The load items are listed and then dropped again when no load case exists.
    if (loadsOffered && loadCaseTotal != 0) {
      items.emplace_back("荷重図");
      items.emplace_back("小数点以下桁数");
    }
    return items;
  }
  case DataKind::EigenResult3D:
    return {"架構図", "修飾", "全体座標方向軸", "モード図"};
  case DataKind::InputM:
    return {"架構図", "修飾", "断面記号", "部材座標方向軸", "全体座標方向軸", "計算指定部材の表示"};
  case DataKind::ResultM:
    return {"架構図",         "修飾",           "断面記号",          "部材座標方向軸",
            "全体座標方向軸", "荷重ケース指定", "断面算定結果の表示"};
  default:
    return {};
  }
}

DrawingKindCommand drawingKindCommand(const std::string &caption) {
  auto it = std::find_if(DispatchTable.begin(), DispatchTable.end(),
                         [&](const Row &r) { return caption == r.caption; });
  if (it == DispatchTable.end()) return {};
  return {it->command, it->dialogId};
}

} // namespace qora::shell
