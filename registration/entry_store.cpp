#include "registration/entry_store.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "data/file_ops.h"
#include "engine/session.h"
#include "registration/entry_codec.h"
#include "registration/entry_files.h"
#include "registration/entry_window.h"

namespace qora::registration {

namespace {

// Bytes of a file, empty when it does not exist; false after a message when
// it exists but cannot be read.
bool readIfPresent(engine::Session &s, const std::string &path, Bytes &out) {
  out.clear();
  if (!FileSize(path)) return true;
  return ReadWholeFile(s, path, out);
}

// `bytes` with `record` as record `number` (from 1) of length `length`; the
// file grows with zeros up to it when shorter.
void putRecord(Bytes &bytes, int number, const Bytes &record) {
  const std::size_t at = std::size_t(number - 1) * record.size();
  if (bytes.size() < at + record.size()) bytes.resize(at + record.size(), 0);
  std::copy(record.begin(), record.end(), bytes.begin() + std::ptrdiff_t(at));
}

bool validNumber(int number) {
  return number >= 1 && number <= MaxEntries;
}

} // namespace

namespace {

// The number of records of one known length that `entSize` bytes hold
// exactly (the current length first), 0 when it is none of them.
int recordsHeld(std::int64_t entSize) {
  for (int length :
       {EntryRecordLength, EntryRecordLength2600, EntryRecordLength2522, EntryRecordLength2222})
    if (entSize % length == 0 && entSize / length >= 1 && entSize / length <= MaxEntries)
      return int(entSize / length);
  return 0;
}

bool holdsExactly(std::int64_t entSize, std::size_t count) {
  for (int length :
       {EntryRecordLength, EntryRecordLength2600, EntryRecordLength2522, EntryRecordLength2222})
    if (entSize == std::int64_t(count) * length) return true;
  return false;
}

// An index that disagrees with the ".ENT" (another number of registrations,
// or a row whose number or title is not that of its registration) is what a
// replacement of the pair leaves when it failed half way and could not be
// undone. Every registration starts with its number and title in the layout
// of an index record, so the index is rebuilt from the records: the ".ENT"
// holds the drawings a recall restores, and nothing readable is thrown away.
// True when `index` was rewritten.
bool reconcileIndex(engine::Session &s, const EntryPaths &p, Bytes &index) {
  const auto entSize = FileSize(p.ent);
  if (!entSize || *entSize == 0) return false;
  const std::size_t listed =
      std::min<std::size_t>(index.size() / EntryIndexRecordLength, MaxEntries);
  const bool countsAgree = holdsExactly(*entSize, listed);
  const int held = countsAgree ? int(listed) : recordsHeld(*entSize);
  if (held == 0) return false; // no whole records: the recall tells it
  Bytes ent;
  std::string error;
  // With the counts agreeing a ".ENT" that cannot be read is the recall's to tell.
  if (countsAgree ? !data::readFileBytes(p.ent, ent, error) : !ReadWholeFile(s, p.ent, ent))
    return false;
  const std::size_t length = ent.size() / std::size_t(held);
  if (length < std::size_t(EntryIndexRecordLength)) return false;
  Bytes rebuilt;
  rebuilt.reserve(std::size_t(held) * EntryIndexRecordLength);
  for (std::size_t k = 0; k < std::size_t(held); ++k) {
    const auto record = ent.begin() + std::ptrdiff_t(k * length);
    rebuilt.insert(rebuilt.end(), record, record + EntryIndexRecordLength);
  }
  if (std::size_t(held) == listed && std::equal(rebuilt.begin(), rebuilt.end(), index.begin()))
    return false;
  const FileReplacement f{p.en2, p.temp2, &rebuilt};
  if (!ReplaceFiles(s, &f, 1)) return false;
  ShowFileProblem(s, p.en2, TextIndexReconciled);
  index = std::move(rebuilt);
  return true;
}

} // namespace

std::vector<std::string> LoadRegistrationList(engine::Session &s, EntryState &state) {
  std::vector<std::string> titles;
  state.EntryCount = 0;
  const EntryPaths p = RegistrationPaths(s);
  Bytes bytes;
  if (FileSize(p.en2) && !ReadWholeFile(s, p.en2, bytes)) return titles;
  reconcileIndex(s, p, bytes);
  const std::size_t whole = bytes.size() / EntryIndexRecordLength;
  const std::size_t count = std::min<std::size_t>(whole, MaxEntries);
  for (std::size_t k = 0; k < count; ++k) {
    state.EntryIndexBuffer = DecodeEntryIndexRecord(bytes.data() + k * EntryIndexRecordLength);
    titles.push_back(TitleText(state.EntryIndexBuffer.Title));
  }
  state.EntryCount = static_cast<std::int16_t>(count);
  if (whole < MaxEntries && bytes.size() % EntryIndexRecordLength != 0)
    ShowFileProblem(s, p.en2, data::TextFileTooShort);
  return titles;
}

namespace {

// The index as it is with the title written for `activeRow`: the number it
// goes under (0 when none can be given) and the whole new index.
int indexWithTitle(engine::Session &s, const EntryState &state, int activeRow,
                   const std::string &title, EntryIndexRecord &index, Bytes &bytes) {
  const int number = state.EntryCount < activeRow ? state.EntryCount + 1 : activeRow;
  if (!validNumber(number)) return 0;
  if (!readIfPresent(s, RegistrationPaths(s).en2, bytes)) return 0;
  index.Number = static_cast<std::int16_t>(number);
  index.Title = TitleFromText(title);
  putRecord(bytes, number, EncodeEntryIndexRecord(index));
  return number;
}

// EntryBuffer filled from the current window and the whole new ".ENT" with
// it as record `number`.
bool entriesWithRecord(engine::Session &s, EntryState &state, std::int16_t number, Bytes &bytes) {
  if (!validNumber(number)) return false;
  if (!FillEntryFromWindow(s, state.EntryIndexBuffer, state.EntryBuffer)) return false;
  if (!readIfPresent(s, RegistrationPaths(s).ent, bytes)) return false;
  putRecord(bytes, number, EncodeEntryRecord(state.EntryBuffer));
  return true;
}

void titleWritten(EntryState &state, const EntryIndexRecord &index) {
  state.EntryIndexBuffer = index;
  if (index.Number > state.EntryCount) state.EntryCount = index.Number;
}

} // namespace

std::int16_t WriteRegistrationTitle(engine::Session &s, EntryState &state, int activeRow,
                                    const std::string &title) {
  EntryIndexRecord index;
  Bytes bytes;
  if (indexWithTitle(s, state, activeRow, title, index, bytes) == 0) return 0;
  const EntryPaths p = RegistrationPaths(s);
  const FileReplacement f{p.en2, p.temp2, &bytes};
  if (!ReplaceFiles(s, &f, 1)) return 0;
  titleWritten(state, index);
  return index.Number;
}

bool FillEntryRecord(engine::Session &s, EntryState &state, std::int16_t number) {
  Bytes bytes;
  if (!entriesWithRecord(s, state, number, bytes)) return false;
  const EntryPaths p = RegistrationPaths(s);
  const FileReplacement f{p.ent, p.temp1, &bytes};
  return ReplaceFiles(s, &f, 1);
}

std::int16_t WriteRegistration(engine::Session &s, EntryState &state, int activeRow,
                               const std::string &title) {
  EntryIndexRecord index;
  Bytes en2, ent;
  if (indexWithTitle(s, state, activeRow, title, index, en2) == 0) return 0;
  const EntryIndexRecord previous = state.EntryIndexBuffer;
  state.EntryIndexBuffer = index;
  if (!entriesWithRecord(s, state, index.Number, ent)) {
    state.EntryIndexBuffer = previous;
    return 0;
  }
  const EntryPaths p = RegistrationPaths(s);
  const FileReplacement files[2] = {{p.ent, p.temp1, &ent}, {p.en2, p.temp2, &en2}};
  if (!ReplaceFiles(s, files, 2)) {
    state.EntryIndexBuffer = previous;
    return 0;
  }
  titleWritten(state, index);
  return index.Number;
}

namespace {

bool hasFiniteView(const EntryRecord &r) {
  auto finite = [](const auto &values) {
    return std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); });
  };
  return finite(r.RangeLimits) && finite(r.ViewBlock.ViewAngles) && finite(r.ViewBlock.Eye);
}

} // namespace

bool ReadEntryRecord(engine::Session &s, EntryState &state, std::int16_t number,
                     EntryGeneration generation) {
  const int length = RecordLengthOf(generation);
  if (length == 0 || !validNumber(number)) return false;
  const EntryPaths p = RegistrationPaths(s);
  if (!FileSize(p.ent)) {
    ShowFileProblem(s, p.ent, TextCannotRead);
    return false;
  }
  Bytes bytes;
  if (!ReadWholeFile(s, p.ent, bytes)) return false;
  const std::size_t at = std::size_t(number - 1) * std::size_t(length);
  if (bytes.size() < at + std::size_t(length)) {
    ShowFileProblem(s, p.ent, data::TextFileTooShort);
    return false;
  }
  EntryRecord record = generation == EntryGeneration::Current
                           ? DecodeEntryRecord(bytes.data() + at)
                           : DecodeOldEntryRecord(bytes.data() + at, generation);
  // A view that is not a number cannot be fitted or drawn: the record is
  // refused like any other that cannot be read.
  if (!hasFiniteView(record)) {
    ShowFileProblem(s, p.ent, TextCannotRead);
    return false;
  }
  state.EntryBuffer = std::move(record);
  return true;
}

namespace {

bool applyGeneration(engine::Session &s, EntryState &state, std::int16_t number,
                     EntryGeneration g) {
  if (!ReadEntryRecord(s, state, number, g)) return false;
  return ApplyEntryToWindow(s, state.EntryBuffer, g);
}

} // namespace

bool ApplyEntryRecord(engine::Session &s, EntryState &state, std::int16_t number) {
  return applyGeneration(s, state, number, EntryGeneration::Current);
}
bool ApplyEntryRecord2600(engine::Session &s, EntryState &state, std::int16_t number) {
  return applyGeneration(s, state, number, EntryGeneration::G2600);
}
bool ApplyEntryRecord2522(engine::Session &s, EntryState &state, std::int16_t number) {
  return applyGeneration(s, state, number, EntryGeneration::G2522);
}
bool ApplyEntryRecord2222(engine::Session &s, EntryState &state, std::int16_t number) {
  return applyGeneration(s, state, number, EntryGeneration::G2222);
}

bool ConvertEntryFile(engine::Session &s, EntryState &state, EntryGeneration from) {
  const int length = RecordLengthOf(from);
  if (length == 0 || from == EntryGeneration::Current) return false;
  const EntryPaths p = RegistrationPaths(s);
  Bytes old;
  if (!ReadWholeFile(s, p.ent, old)) return false;
  const int count = state.EntryCount;
  if (old.size() < std::size_t(count) * std::size_t(length)) {
    ShowFileProblem(s, p.ent, data::TextFileTooShort);
    return false;
  }
  Bytes converted;
  converted.reserve(std::size_t(count) * EntryRecordLength);
  for (int i = 0; i < count; ++i) {
    state.EntryBuffer = DecodeOldEntryRecord(old.data() + std::size_t(i) * length, from);
    const Bytes record = EncodeEntryRecord(state.EntryBuffer);
    converted.insert(converted.end(), record.begin(), record.end());
  }
  const FileReplacement f{p.ent, p.temp1, &converted};
  return ReplaceFiles(s, &f, 1);
}

bool ConvertEntryFile2600(engine::Session &s, EntryState &state) {
  return ConvertEntryFile(s, state, EntryGeneration::G2600);
}
bool ConvertEntryFile2522(engine::Session &s, EntryState &state) {
  return ConvertEntryFile(s, state, EntryGeneration::G2522);
}
bool ConvertEntryFile2222(engine::Session &s, EntryState &state) {
  return ConvertEntryFile(s, state, EntryGeneration::G2222);
}

} // namespace qora::registration
