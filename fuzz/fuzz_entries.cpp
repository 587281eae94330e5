// The registration files (.EN2 index and .ENT records, packed in one input)
// of the generated frame: the list loaded and the first registrations
// recalled into the first window, which reads the results it lacks and is
// redrawn; then the window registered (an older file converted to the
// current record length first), one registration deleted and the list
// recalled again, as the register and recall dialogs do it.
//
// The first byte chooses: bits 0-1 the record length of the .ENT (the
// current one or one of the three older ones), so that every generation's
// reader and converter is reached: the .ENT is cut or padded to whole records
// of that length for the registrations the index lists; bits 2-3 the row the
// window is registered under (1 to 4; a row below the registrations appends
// one); bits 4-5 the row deleted (1 to 4).
#include <algorithm>
#include <cstdlib>
#include <string>

#include "diagrams/check_files.h"
#include "fuzz/fuzz_support.h"
#include "registration/entry_files.h"
#include "registration/entry_store.h"
#include "registration/recall_drawing.h"
#include "registration/register_drawing.h"

namespace {

using namespace qora;

void recallRows(engine::Session &s, registration::EntryState &state, int rows,
                const registration::RecallServices &services) {
  for (int row = 1; row <= std::min<int>(state.EntryCount, rows); ++row)
    registration::RecallChosenRow(s, state, row, services);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  using registration::EntryGeneration;
  if (size < 1) return 0;
  static constexpr EntryGeneration generations[] = {EntryGeneration::Current,
                                                    EntryGeneration::G2600, EntryGeneration::G2522,
                                                    EntryGeneration::G2222};
  const EntryGeneration g = generations[data[0] % 4];
  const int registerRow = 1 + ((data[0] >> 2) & 3);
  const int deleteRow = 1 + ((data[0] >> 4) & 3);
  const auto files = fuzz::UnpackFiles(data + 1, size - 1, 2);
  if (files.size() < 2) return 0;

  fuzz::FuzzSession *opened = fuzz::SessionWithFrame(data::DataKind::Result3D);
  if (!opened) return 0;
  fuzz::FuzzSession &f = *opened;
  if (!fuzz::OpenAndDrawFirstWindow(f)) return 0;

  const registration::EntryPaths p = registration::RegistrationPaths(f.s);
  const std::string_view index = files[0];
  std::string entries(files[1]);
  const std::size_t count = std::max<std::size_t>(1, index.size() / 52);
  entries.resize(count * std::size_t(registration::RecordLengthOf(g)), '\0');
  fuzz::PutFile(p.en2, index);
  fuzz::PutFile(p.ent, entries);

  registration::EntryState state;
  registration::LoadRegistrationList(f.s, state);
  registration::RecallServices services;
  services.ReadCheckValueFile = [](engine::Session &s) {
    std::int16_t error = 0;
    diagrams::ReadCheckValueFile(s, error);
    return error;
  };
  recallRows(f.s, state, 4, services);

  const int number = registration::RegisterDrawing(f.s, state, registerRow, "立面図　Ｘ１");
  // A registration leaves the file in the current record length, older
  // registrations converted, and the new one readable.
  if (number > 0 &&
      (registration::EntryFileRecordLength(f.s, state) !=
           registration::RecordLengthOf(EntryGeneration::Current) ||
       !registration::ReadEntryRecord(f.s, state, std::int16_t(number), EntryGeneration::Current)))
    std::abort();

  registration::LoadRegistrationList(f.s, state);
  registration::DeleteDrawingRegistration(f.s, state, deleteRow);
  registration::LoadRegistrationList(f.s, state);
  recallRows(f.s, state, 2, services);
  return 0;
}
