#pragma once
// Choice of the components X, Y, Z, θx, θy, θz a diagram draws and whether
// it writes values ("方向指定"), the last dialog of the support-reaction and
// of the load chain. A choice without any component counts as a cancel.
#include <array>
#include <cstdint>

namespace qora::engine {
struct Session;
}

namespace qora::diagrams {

struct DirectionChoice {
  bool ReactionChain = true;            // false: the load chain (input data)
  bool HasDirections = true;            // false: temperature loads (values only)
  bool HasRecord = true;                // false: a load kind without such a layer
  std::array<std::int16_t, 6> Checks{}; // chkDirection 0..5, 0 or 1
  bool ValuesOn = false;                // optNumSw(1) "数値表示する"
  int FormHeightTwips = 4305;
};

// Loads the dialog for the current window: DialogId 24, the controls from
// the record of the chain.
DirectionChoice OpenDirectionChoice(engine::Session &s);

// OK. True when the choice was stored; with no component ticked nothing is
// stored and the chain's cancel flag is set. DialogId goes back to the
// chain's id.
bool ConfirmDirectionChoice(engine::Session &s, const DirectionChoice &d);

// Cancel: the chain's cancel flag is set, DialogId back to the chain's id.
void CancelDirectionChoice(engine::Session &s);

} // namespace qora::diagrams
