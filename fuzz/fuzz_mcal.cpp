// The calculation-designation file (MCAL.WOK) of the M result kind beside
// the generated frame: both calculation lists read and the groups drawn.
#include "data/model_loader.h"
#include "data/unpack_result.h"
#include "diagrams/check_files.h"
#include "engine/redraw.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  using namespace qora;
  const std::string &base = fuzz::BaseDataSet();
  fuzz::FuzzSession &f = fuzz::SessionForRun(data::DataKind::ResultM);
  f.s.data.dataKind = data::DataKind::Result3D;
  if (!data::UnpackResultDrawingFile(f.s.data, base + "/FRAME.PLT").ok()) return 0;
  f.s.data.dataKind = data::DataKind::ResultM;
  if (!data::LoadModelFromWorkFiles(f.s.data).ok) return 0;
  fuzz::PutFile(diagrams::CalcDesignationFilePath(f.s),
                {reinterpret_cast<const char *>(data), size});
  if (!fuzz::OpenAndDrawFirstWindow(f)) return 0;
  if (!diagrams::ReadCalcDesignationFile(f.s)) return 0;
  f.s.ViewDirty = 1;
  engine::RefreshView(f.s);
  return 0;
}
