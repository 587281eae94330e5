#include "diagrams/decimal_choice.h"

#include "diagrams/chain_window.h"
#include "engine/session.h"
#include "engine/view_dialog_common.h"
#include "platform/message_box.h"

namespace qora::diagrams {
namespace {

bool hasRecord(const engine::Session &s, int w) {
  return engine::WindowSlotValid(s, w) && std::size_t(w) < s.DecimalOptions.size();
}

} // namespace

DecimalChoice OpenDecimalChoice(engine::Session &s) {
  s.DialogId = ChainId::Decimals;
  DecimalChoice d;
  const bool input = s.data.dataKind == data::DataKind::Input3D;
  if (input) {
    d.Labels = {"節点荷重", "強制変位", "温度荷重", "軸力", "支点反力"};
    d.VisibleRows = 3;
  } else {
    d.Labels = {"変位", "モーメント", "せん断力", "軸力", "支点反力"};
  }
  const int w = s.DialogWindow;
  for (int i = 0; i < DecimalBoxCount; ++i)
    d.Texts[std::size_t(i)] =
        hasRecord(s, w) ? std::to_string(s.DecimalOptions[std::size_t(w)][std::size_t(i)]) : "0";
  return d;
}

std::optional<std::string> CheckDecimalText(const std::string &text) {
  if (engine::TrimBlanks(text).empty()) return std::string("0");
  if (!engine::IsNumericText(text)) return std::nullopt;
  const double r = engine::RoundHalfEven(engine::LeadingNumberValue(text));
  if (!(r >= -1.0 && r <= 6.0)) return std::nullopt;
  // Shown as the whole number that is stored.
  return std::to_string(int(r));
}

bool ConfirmDecimalChoice(engine::Session &s, platform::MessageBoxes &messages,
                          const std::array<std::string, DecimalBoxCount> &texts, int &badBox) {
  badBox = -1;
  std::array<std::int16_t, DecimalBoxCount> values{};
  for (int i = 0; i < DecimalBoxCount; ++i) {
    const auto accepted = CheckDecimalText(texts[std::size_t(i)]);
    if (!accepted) {
      badBox = i;
      messages.show(std::string(engine::DataSettingErrorMessage));
      return false;
    }
    values[std::size_t(i)] = std::int16_t(std::stoi(*accepted));
  }
  const int w = s.DialogWindow;
  if (!hasRecord(s, w)) return true;
  for (int i = 0; i < DecimalBoxCount; ++i)
    s.DecimalOptions[std::size_t(w)][std::size_t(i)] = values[std::size_t(i)];
  if (std::int16_t *mark = AppliedMark(s, w, ChainId::Decimals)) *mark = 1;
  return true;
}

void CloseDecimalChoice(engine::Session &s) {
  s.DialogId = 0;
}

} // namespace qora::diagrams
