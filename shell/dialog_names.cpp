#include "shell/dialog_names.h"

namespace qora::shell {

void frm_WNameSet(DialogNameTable &table) {
  table.fill({});
  auto set = [&](int id, const char *name) { table[size_t(id - 1)] = name; };
  set(1, "架構図 出力コントロール");
  set(2, "単独節点");
  set(3, "節点・部材番号表示");
  set(4, "境界条件");
  set(5, "断面記号");
  set(6, "材端条件");
  set(7, "部材座標方向軸");
  set(9, "荷重ケース指定または計算次数指定");
  set(10, "変形図");
  set(11, "モーメント図");
  set(12, "せん断力図");
  set(13, "軸力図");
  set(14, "小数点以下の桁数指定");
  set(15, "モード図");
  set(16, "方向");
  set(17, "図化範囲指定");
  set(18, "図化データの登録・抹消");
  set(19, "登録図化データによる作図");
  set(20, "投象データ");
  set(21, "タイトル・枠線の設定");
  set(31, "計算指定部材の図化条件");
  set(32, "検定値の図化指定");
}

std::string dialogName(const DialogNameTable &table, int dialogId) {
  if (dialogId < 1 || dialogId > int(table.size())) return {};
  return table[size_t(dialogId - 1)];
}

std::string shutdownRefusalText(const DialogNameTable &table, int dialogId) {
  return "「" + dialogName(table, dialogId) + "」画面が表示されています。" + "\r\n" +
         "図化プログラムを終了する前にこの画面を閉じてください。";
}

} // namespace qora::shell
