#pragma once
// The first steps of the result-diagram chains: each loads the window's
// results for its case once and hands over to its first dialog.
namespace qora::engine {
struct Session;
}
namespace qora::platform {
class MessageBoxes;
}

namespace qora::diagrams {

// Each answers whether the chain goes on. A result that cannot be read is
// reported with the reader's message and ends the chain (DialogId 0); the
// loaded flag is set only by a good read, so the next command tries again.

// "モーメント図", "せん断力図", "軸力図" (DialogId 11 to 13): the stress cache;
// the value-output dialog follows.
bool PrepareStressDiagram(engine::Session &s, platform::MessageBoxes &messages);
// "変形図" (DialogId 10): the displacements; the value-output dialog follows.
bool PrepareDeformationDiagram(engine::Session &s, platform::MessageBoxes &messages);
// After a valid mode choice (DialogId 15): the mode shape, the deformation
// record into ValueOutputWork and the layer switched on; the caller redraws
// and opens the scale dialog.
bool ApplyModeNumber(engine::Session &s, platform::MessageBoxes &messages);
// "支点反力図" (DialogId 26): clears ReactionChainCancelled, reads the
// reactions, switches the frame and the reaction layer on; the range dialog
// follows.
bool PrepareReactionDiagram(engine::Session &s, platform::MessageBoxes &messages);

} // namespace qora::diagrams
