// The calculation-designation file (MCAL.WOK) of the M result kind beside
// the generated frame: both calculation lists read and the groups drawn, then
// drawn again in each label mode.
#include "diagrams/check_files.h"
#include "engine/redraw.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/result_chains.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  using namespace qora;
  fuzz::FuzzSession *opened = fuzz::SessionWithFrame(data::DataKind::ResultM);
  if (!opened) return 0;
  fuzz::FuzzSession &f = *opened;
  fuzz::PutFile(diagrams::CalcDesignationFilePath(f.s),
                {reinterpret_cast<const char *>(data), size});
  if (!fuzz::OpenAndDrawFirstWindow(f)) return 0;
  if (!diagrams::ReadCalcDesignationFile(f.s)) return 0;
  f.s.ViewDirty = 1;
  engine::RefreshView(f.s);
  fuzz::DrawCalcGroupsInEveryMode(f);
  return 0;
}
