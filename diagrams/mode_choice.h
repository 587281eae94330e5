#pragma once
// Choice of the eigen mode a mode-shape window shows ("計算次数指定").
#include <string>

namespace qora::engine {
struct Session;
}
namespace qora::platform {
class MessageBoxes;
}

namespace qora::diagrams {

// Loading: DialogId 9; the text shown: the window's mode once one was chosen
// for it, else "1".
std::string OpenModeChoice(engine::Session &s);

// OK: a whole number from 1 to the mode count becomes the window's case; its
// mode shape is to be read again and DialogId becomes 15 (the caller then
// runs ApplyModeNumber). Anything else shows "指定されたモード次数は無効です"
// (title "モード次数の指定"), ends the chain and returns false.
bool ConfirmModeChoice(engine::Session &s, platform::MessageBoxes &messages,
                       const std::string &text);

// Cancel: the chain ends.
void CancelModeChoice(engine::Session &s);

} // namespace qora::diagrams
