// The work files the unpacker writes (CONTROL, SETTEN, BEAM, TRUSS, WALL,
// DISP1, STRS1 and STR21.WOK) and, when the input carries them, the point
// counts it keeps for case 1 (16-bit values, one per element), packed in one
// input: the model loaded, the case's results read and drawn, as after a DDE
// "Redraw" of files another program changed; then every result diagram drawn
// with its values.
#include "data/model_loader.h"
#include "data/work_files.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/result_chains.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  using namespace qora;
  const std::string names[] = {std::string(data::ControlWorkFile),
                               std::string(data::NodeWorkFile),
                               std::string(data::BeamWorkFile),
                               std::string(data::TrussWorkFile),
                               std::string(data::WallWorkFile),
                               data::dispFileName(1),
                               data::strsFileName(1),
                               data::str2FileName(1)};
  constexpr std::size_t fileCount = std::size(names);
  // The section table and point counts live in memory only: they come from
  // unpacking the generated frame, whose work files the input then replaces
  // and whose model the one read from them replaces.
  fuzz::FuzzSession *opened = fuzz::SessionWithFrame(data::DataKind::Result3D);
  if (!opened) return 0;
  fuzz::FuzzSession &f = *opened;
  const auto files = fuzz::UnpackFiles(data, size, fileCount + 1);
  for (std::size_t i = 0; i < fileCount; ++i)
    fuzz::PutFile(data::workFilePath(f.s.data, names[i]), i < files.size() ? files[i] : "",
                  i < files.size());
  data::ResultStore &r = f.s.data.results;
  if (files.size() > fileCount) {
    const std::string_view counts = files[fileCount];
    auto &row = r.MemberPointCounts[1];
    row.assign(counts.size() / 2 + 1, 0);
    for (std::size_t e = 0; e + 1 < counts.size(); e += 2)
      row[e / 2 + 1] = std::int16_t(std::uint8_t(counts[e]) | (std::uint8_t(counts[e + 1]) << 8));
  }
  if (!data::LoadModelFromWorkFiles(f.s.data).ok) return 0;
  if (!fuzz::OpenAndDrawFirstWindow(f)) return 0;
  fuzz::DrawEveryResultDiagram(f);
  return 0;
}
