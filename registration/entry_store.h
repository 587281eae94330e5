#pragma once
// The registration files of the loaded data set: the index (".EN2") read into
// a title list, one index record or one registration (".ENT") written, a
// registration read and applied to the current window in the generation of
// its file, and a file of an older generation converted to the current one.
//
// Every procedure that writes replaces the file as a whole through a
// temporary file, so a failure leaves the file as it was. Failures are shown
// to the user (path, reason) and answered with false; nothing is changed then.
#include <cstdint>
#include <string>
#include <vector>

#include "registration/entry_record.h"

namespace qora::engine {
struct Session;
}

namespace qora::registration {

// The titles (UTF-8, trailing blanks removed) of the registrations listed in
// the index, at most 100; sets EntryCount. No index file gives none. A file
// that ends inside a record lists the whole records and says so.
std::vector<std::string> LoadRegistrationList(engine::Session &s, EntryState &state);

// Writes the title as an index record: for a row below the registrations
// (activeRow > EntryCount) as registration EntryCount + 1, else over
// registration activeRow. Leaves number and title in EntryIndexBuffer and
// returns the number; 0 (EntryCount and the file unchanged) on failure.
std::int16_t WriteRegistrationTitle(engine::Session &s, EntryState &state, int activeRow,
                                    const std::string &title);

// Fills EntryBuffer from the current window and EntryIndexBuffer and writes
// it as registration `number` of a ".ENT" file that is missing, empty or of
// the current generation.
bool FillEntryRecord(engine::Session &s, EntryState &state, std::int16_t number);

// WriteRegistrationTitle and FillEntryRecord as one step: both files get
// their new contents together or, when anything fails, neither changes.
// Returns the number written under, 0 on failure.
std::int16_t WriteRegistration(engine::Session &s, EntryState &state, int activeRow,
                               const std::string &title);

// Reads registration `number` from a ".ENT" of the given generation into
// EntryBuffer (an older record as its conversion would make it) without
// touching the window. False after a message when the file cannot be read or
// does not hold the whole record.
bool ReadEntryRecord(engine::Session &s, EntryState &state, std::int16_t number,
                     EntryGeneration generation);

// Reads registration `number` and restores the current window from it, by
// the rules of the file's generation.
bool ApplyEntryRecord(engine::Session &s, EntryState &state, std::int16_t number);
bool ApplyEntryRecord2600(engine::Session &s, EntryState &state, std::int16_t number);
bool ApplyEntryRecord2522(engine::Session &s, EntryState &state, std::int16_t number);
bool ApplyEntryRecord2222(engine::Session &s, EntryState &state, std::int16_t number);

// Rewrites the ".ENT" file's EntryCount registrations in the current record
// length, keeping their numbers; the index is not touched. EntryBuffer holds
// the last converted record afterwards.
bool ConvertEntryFile2600(engine::Session &s, EntryState &state);
bool ConvertEntryFile2522(engine::Session &s, EntryState &state);
bool ConvertEntryFile2222(engine::Session &s, EntryState &state);
bool ConvertEntryFile(engine::Session &s, EntryState &state, EntryGeneration from);

} // namespace qora::registration
