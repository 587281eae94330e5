#include "registration/entry_record.h"

namespace qora::registration {

EntryGeneration GenerationOfLength(int recordLength) {
  switch (recordLength) {
  case EntryRecordLength:
    return EntryGeneration::Current;
  case EntryRecordLength2600:
    return EntryGeneration::G2600;
  case EntryRecordLength2522:
    return EntryGeneration::G2522;
  case EntryRecordLength2222:
    return EntryGeneration::G2222;
  default:
    return EntryGeneration::Unknown;
  }
}

int RecordLengthOf(EntryGeneration g) {
  switch (g) {
  case EntryGeneration::Current:
    return EntryRecordLength;
  case EntryGeneration::G2600:
    return EntryRecordLength2600;
  case EntryGeneration::G2522:
    return EntryRecordLength2522;
  case EntryGeneration::G2222:
    return EntryRecordLength2222;
  case EntryGeneration::Unknown:
    break;
  }
  return 0;
}

void ClearEntryRecord(EntryState &state) {
  state.EntryBuffer = EntryRecord{};
  state.EntryIndexBuffer = EntryIndexRecord{};
}

} // namespace qora::registration
