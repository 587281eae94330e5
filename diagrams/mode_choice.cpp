#include "diagrams/mode_choice.h"

#include <cctype>

#include "diagrams/chain_window.h"
#include "engine/session.h"
#include "platform/message_box.h"

namespace qora::diagrams {
namespace {

constexpr const char *InvalidModeText = "指定されたモード次数は無効です";
constexpr const char *InvalidModeTitle = "モード次数の指定";
constexpr std::size_t ModeTextLength = 3;

} // namespace

std::string OpenModeChoice(engine::Session &s) {
  s.DialogId = ChainId::CaseChoice;
  const int w = s.DialogWindow;
  const std::int16_t *mark = AppliedMark(s, w, ChainId::CaseChoice);
  const auto &ids = s.data.results.WindowCaseIds;
  if (mark && *mark == 1 && w >= 0 && std::size_t(w) < ids.size())
    return engine::TrimBlanks(ids[std::size_t(w)]);
  return "1";
}

bool ConfirmModeChoice(engine::Session &s, platform::MessageBoxes &messages,
                       const std::string &text) {
  const std::string t = engine::TrimBlanks(text);
  bool digits = !t.empty() && t.size() <= ModeTextLength;
  for (char ch : t)
    digits = digits && std::isdigit(static_cast<unsigned char>(ch));
  const int v = digits ? std::stoi(t) : 0;
  const int w = s.DialogWindow;
  if (v < 1 || v > s.data.model.EigenModeCount || !engine::WindowSlotValid(s, w)) {
    messages.show(InvalidModeText, InvalidModeTitle);
    s.DialogId = 0;
    return false;
  }
  auto &r = s.data.results;
  if (std::size_t(w) >= r.WindowCaseIds.size()) r.resizeWindows(w + 1);
  // The number as a number: "007" and "7" are the same mode.
  r.WindowCaseIds[std::size_t(w)] = engine::FixedText(std::to_string(v), 5);
  if (std::int16_t *mark = AppliedMark(s, w, ChainId::CaseChoice)) *mark = 1;
  const int cw = s.CurrentWindow;
  if (cw >= 0 && std::size_t(cw) < r.WindowResultLoaded.size())
    r.WindowResultLoaded[std::size_t(cw)][data::LoadedDisplacements] = 0;
  s.DialogId = ChainId::ModeShape;
  return true;
}

void CancelModeChoice(engine::Session &s) {
  s.DialogId = 0;
}

} // namespace qora::diagrams
