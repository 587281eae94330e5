// The input program's load work files (LOADC, NODEF, CMQF, TYPEF, DISPF and
// TEMPF.WOK, packed in one input) beside a generated model: the load control
// read, every load layer of the first window switched on, its loads read
// as a DDE "Redraw" reads them, and drawn.
#include "data/work_files.h"
#include "diagrams/load_files.h"
#include "engine/redraw.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  using namespace qora;
  static constexpr std::string_view loads[] = {
      diagrams::LoadControlFile, diagrams::NodalLoadFile,          diagrams::CmqLoadFile,
      diagrams::MemberLoadFile,  diagrams::ForcedDisplacementFile, diagrams::TemperatureLoadFile};
  fuzz::FuzzSession *opened = fuzz::SessionWithFrame(data::DataKind::Input3D);
  if (!opened) return 0;
  fuzz::FuzzSession &f = *opened;
  const auto files = fuzz::UnpackFiles(data, size, std::size(loads));
  for (std::size_t i = 0; i < std::size(loads); ++i)
    fuzz::PutFile(data::workFilePath(f.s.data, loads[i]), i < files.size() ? files[i] : "",
                  i < files.size());
  if (!fuzz::OpenAndDrawFirstWindow(f)) return 0;
  if (!diagrams::ReadLoadControl(f.s)) return 0;
  engine::WindowView &v = f.s.WindowViews[0];
  using engine::LayerState::Pending;
  v.NodalLoads = {Pending, 1, 99999, {1, 1, 1, 1, 1, 1}, 1};
  v.CmqLoads = {Pending, 1, 99999};
  v.MemberLoads = {Pending, 1, 99999};
  v.ForcedDisplacements = {Pending, 1, 99999, {1, 1, 1, 1, 1, 1}, 1};
  v.TemperatureLoads = {Pending, 1, 99999, 1};
  diagrams::RereadWindowLoads(f.s, 0);
  f.s.ViewDirty = 1;
  engine::RefreshView(f.s);
  return 0;
}
