#pragma once
// Moving a drawing set-up between a window and a registration record: which
// fields a registration takes from the window for each data kind, and how a
// record of each generation sets the window again.
#include "registration/entry_record.h"

namespace qora::engine {
struct Session;
}

namespace qora::registration {

// Fills `record` from the current window and from `index` (number and
// title). Fields the data kind does not use keep what `record` held. False
// when the current window has no slot.
bool FillEntryFromWindow(const engine::Session &s, const EntryIndexRecord &index,
                         EntryRecord &record);

// Sets the current window from `record`, read from a file of `generation`
// (an older generation's record as DecodeOldEntryRecord gives it). The
// frame-range grids and the applied marks are those of DialogWindow. Sets
// neither ViewDirty nor RepaintNeeded, reads no results, draws nothing.
// False when the current window has no slot.
bool ApplyEntryToWindow(engine::Session &s, const EntryRecord &record, EntryGeneration generation);

} // namespace qora::registration
