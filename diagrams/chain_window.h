#pragma once
// The records of the window a diagram dialog works on. Every dialog of the
// diagram chains reads and writes through these, so that a window that was
// closed while its dialog was open is never written.
#include <cstdint>

namespace qora::engine {
struct Session;
struct WindowView;
struct ValueOutputOptions;
} // namespace qora::engine

namespace qora::diagrams {

// Dialog and chain ids of the result and load diagrams.
namespace ChainId {
constexpr std::int16_t CaseChoice = 9; // load case or eigen mode
constexpr std::int16_t Deformation = 10;
constexpr std::int16_t Moment = 11;
constexpr std::int16_t Shear = 12;
constexpr std::int16_t Axial = 13;
constexpr std::int16_t Decimals = 14;
constexpr std::int16_t ModeShape = 15;
constexpr std::int16_t LoadChain = 23;
constexpr std::int16_t DirectionChoice = 24;
constexpr std::int16_t ReactionChain = 26;
constexpr std::int16_t CheckRatios = 32;
} // namespace ChainId

// True when `slot` is an open window whose view record and option records
// exist.
bool WindowRecordsValid(const engine::Session &s, int slot);

// The applied mark of `dialogId` for the window `slot`, or nullptr when the
// slot or the id is out of range.
std::int16_t *AppliedMark(engine::Session &s, int slot, int dialogId);

// The value-output record of a diagram id for a window (10 and 15 the
// deformation record, 11 moment, 12 shear, 13 axial); nullptr for any other
// id or a slot without records.
engine::ValueOutputOptions *ValueOutputRecord(engine::Session &s, int dialogId, int slot);

// The frame layer is asked for when neither it nor the node marks are on, so
// that a diagram never appears without its frame.
void SwitchFrameOnIfBare(engine::WindowView &view);

// Switches the diagram layer of `dialogId` (10/15 deformation, 11 moment,
// 12 shear, 13 axial) on in the current window, with the frame when bare.
// False when the id names no diagram or the window has no view.
bool SwitchDiagramLayerOn(engine::Session &s, int dialogId);

} // namespace qora::diagrams
