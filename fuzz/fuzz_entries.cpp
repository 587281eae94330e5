// The registration files (.EN2 index and .ENT records, packed in one input)
// of the generated frame: the list loaded and the first registrations
// recalled into the first window, which reads the results it lacks and is
// redrawn. The first byte picks the record length of the .ENT (the current
// one or one of the three older ones), so that every generation's reader is
// reached: the .ENT is cut or padded to whole records of that length for the
// registrations the index lists.
#include <algorithm>
#include <string>

#include "diagrams/check_files.h"
#include "fuzz/fuzz_support.h"
#include "registration/entry_files.h"
#include "registration/entry_store.h"
#include "registration/recall_drawing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  using namespace qora;
  using registration::EntryGeneration;
  if (size < 1) return 0;
  static constexpr EntryGeneration generations[] = {EntryGeneration::Current,
                                                    EntryGeneration::G2600, EntryGeneration::G2522,
                                                    EntryGeneration::G2222};
  const EntryGeneration g = generations[data[0] % 4];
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
  for (int row = 1; row <= std::min<int>(state.EntryCount, 4); ++row)
    registration::RecallChosenRow(f.s, state, row, services);
  return 0;
}
