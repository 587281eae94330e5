// A section-check value file (.PLM) of the M result kind beside the
// generated frame: the first window's check values read for each check case
// and drawn, then the check-ratio display and the calculation-group labels
// run through their dialogs.
#include <filesystem>

#include "diagrams/check_files.h"
#include "engine/redraw.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/result_chains.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  using namespace qora;
  fuzz::FuzzSession *opened = fuzz::SessionWithFrame(data::DataKind::ResultM);
  if (!opened) return 0;
  fuzz::FuzzSession &f = *opened;
  fuzz::PutFile(diagrams::CheckValueFilePath(f.s), {reinterpret_cast<const char *>(data), size});
  if (!fuzz::OpenAndDrawFirstWindow(f)) return 0;
  engine::WindowView &v = f.s.WindowViews[0];
  v.CheckRatios.Order = engine::LayerState::Pending;
  v.CheckRatios.MCheckList[0] = engine::AllItems;
  v.CheckRatios.QCheckList[0] = engine::AllItems;
  for (const char *id : {"1    ", "3    ", "5    "}) {
    f.s.data.results.WindowCaseIds[0] = id;
    std::int16_t error = 0;
    diagrams::ReadCheckValueFile(f.s, error);
    if (error != 0) return 0;
    f.s.ViewDirty = 1;
    engine::RefreshView(f.s);
  }
  f.s.data.results.WindowCaseIds[0] = "-1";
  fuzz::DrawEveryResultDiagram(f);
  fuzz::DrawCalcGroupsInEveryMode(f);
  return 0;
}
