#pragma once
// What "Ｏ Ｋ" of the recall dialog does, without the form: restore the
// chosen registration into the current window (by the rules of the file's
// generation), read the results the window lacks, refit and redraw.
#include <cstdint>
#include <functional>

#include "registration/entry_record.h"

namespace qora::engine {
struct Session;
}

namespace qora::registration {

constexpr int RecallDialogId = 19;

inline constexpr const char *RecallDialogCaption = "登録図化データによる作図";

// The services of the result and load diagrams a recall calls, and the
// redraw. An empty service is skipped; an empty redraw is RefreshView.
struct RecallServices {
  // Prepares the load diagram of the window's chosen load kind; 0 success.
  std::function<std::int16_t(engine::Session &)> PrepareLoadDiagram;
  // Reads the section-check ratios of the window's check case; 0 success.
  std::function<std::int16_t(engine::Session &)> ReadCheckValueFile;
  std::function<void(engine::Session &)> Redraw;
};

// "Ｏ Ｋ" (or a double click) with row `activeRow` (from 1) active. A row
// below the registrations does nothing. False when nothing was recalled.
bool RecallChosenRow(engine::Session &s, EntryState &state, int activeRow,
                     const RecallServices &services);

// Restores registration `number` into the current window and redraws it. A
// file whose record length is none of the known ones, or that cannot be
// read, gives a message and leaves the window as it was.
bool RecallRegistration(engine::Session &s, EntryState &state, std::int16_t number,
                        const RecallServices &services);

} // namespace qora::registration
