#include "shell/command_id.h"

#include <array>
#include <cstddef>

namespace qora::shell {
namespace {

struct Names {
  const char *name;    // the CommandId member
  const char *caption; // what the user clicked, without access key or "..."
};

// Indexed by CommandId, in the order of the enum.
constexpr std::array<Names, std::size_t(CommandId::Close) + 1> Table{{
    {"None", ""},
    {"NewDrawing", "新規図面"},
    {"OpenFile", "ファイルを開く"},
    {"PrinterSettings", "プリンタ・プロッタの設定"},
    {"PrintCurrentDrawing", "印刷"},
    {"DxfOutput", "ＤＸＦファイル出力"},
    {"ExitProgram", "終了"},
    {"RegisterDrawings", "図化データ　登録／抹消"},
    {"DrawFromRegistration", "登録データによる図化"},
    {"CascadeWindows", "重ねて表示"},
    {"TileWindows", "並べて表示"},
    {"ArrangeIcons", "アイコンの整列"},
    {"ChangeColoursAndFonts", "表示色・フォントの変更"},
    {"DefaultColours", "デフォルトに戻す（表示色）"},
    {"DefaultFonts", "デフォルトに戻す（フォント）"},
    {"DefaultLineStyles", "デフォルトに戻す（線種・線幅）"},
    {"ListColoursAndFonts", "表示色・フォント一覧"},
    {"HelpContents", "目次"},
    {"HelpKeywordSearch", "キーワードで検索"},
    {"HelpOverview", "ＱＯＲＡ／３Ｄについて"},
    {"VersionInfo", "バージョン情報"},
    {"ShowDrawingKindList", "図化選択"},
    {"ChangeViewPoint", "視点変更"},
    {"SetDrawingRange", "範囲指定"},
    {"ZoomMode", "部分拡大"},
    {"MoveMode", "移動"},
    {"ClearExceptFrame", "架構図以外をクリア"},
    {"FrameDiagram", "架構図"},
    {"IsolatedNodes", "単独節点"},
    {"NumberLabels", "修飾"},
    {"BoundaryConditions", "境界条件"},
    {"SectionSymbols", "断面記号"},
    {"MemberEndConditions", "材端条件"},
    {"MemberAxes", "部材座標方向軸"},
    {"GlobalAxes", "全体座標方向軸"},
    {"LoadCaseChoice", "荷重ケース指定"},
    {"DeformationDiagram", "変形図"},
    {"MomentDiagram", "モーメント図"},
    {"ShearDiagram", "せん断力図"},
    {"AxialDiagram", "軸力図"},
    {"ReactionDiagram", "支点反力図"},
    {"DecimalPlaces", "小数点以下桁数"},
    {"StressLabelStyle", "応力表示形式"},
    {"ModeShapeDiagram", "モード図"},
    {"LoadDiagram", "荷重図"},
    {"CalcMemberDisplay", "計算指定部材の表示"},
    {"CheckRatioDisplay", "断面算定結果の表示"},
    {"Redraw", "Redraw"},
    {"Close", "Close"},
}};

const Names &names(CommandId id) {
  std::size_t i = std::size_t(id);
  return i < Table.size() ? Table[i] : Table[0];
}

} // namespace

const char *commandName(CommandId id) {
  return names(id).name;
}

const char *commandCaption(CommandId id) {
  return names(id).caption;
}

std::string notAvailableText(CommandId id) {
  return std::string("「") + commandCaption(id) + "」はこのバージョンではまだ使用できません。";
}

} // namespace qora::shell
