#pragma once
// The decimals of the value labels of each diagram kind, per window
// ("小数点以下の桁数指定"): five boxes of -1 to 6.
#include <array>
#include <optional>
#include <string>

namespace qora::engine {
struct Session;
}
namespace qora::platform {
class MessageBoxes;
}

namespace qora::diagrams {

constexpr int DecimalBoxCount = 5;

struct DecimalChoice {
  std::array<std::string, DecimalBoxCount> Labels;
  std::array<std::string, DecimalBoxCount> Texts;
  int VisibleRows = DecimalBoxCount; // 3 for the input data (load diagrams)
};

// Loading: DialogId 14, labels by data kind, the window's values.
DecimalChoice OpenDecimalChoice(engine::Session &s);

// The check when a box is left: the accepted text ("" reads as "0"), or
// nothing when the text is refused (not a number, or outside -1..6 after
// rounding).
std::optional<std::string> CheckDecimalText(const std::string &text);

// OK: false (after the message) when a box holds a refused text, naming it in
// `badBox`; nothing is stored then. Otherwise the window's record and its
// applied mark; no redraw.
bool ConfirmDecimalChoice(engine::Session &s, platform::MessageBoxes &messages,
                          const std::array<std::string, DecimalBoxCount> &texts, int &badBox);

// Closing the dialog (OK or Cancel): DialogId 0.
void CloseDecimalChoice(engine::Session &s);

} // namespace qora::diagrams
