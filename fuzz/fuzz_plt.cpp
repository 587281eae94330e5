// A static-analysis drawing file (.PLT): checked as the open dialog checks
// it, unpacked, its model loaded, the first window's results read and drawn,
// then every result diagram drawn with its values.
#include <cstdlib>

#include "data/model_loader.h"
#include "data/unpack_result.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/result_chains.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  using namespace qora;
  fuzz::FuzzSession &f = fuzz::SessionForRun(data::DataKind::Result3D);
  const std::string path = f.folder + "/FRAME.PLT";
  fuzz::PutFile(path, {reinterpret_cast<const char *>(data), size});
  // The M kinds open the same file without its per-case results.
  data::CheckResultDrawingFile(path, data::DataKind::ResultM);
  const data::UnpackResult checked = data::CheckResultDrawingFile(path, data::DataKind::Result3D);
  const data::UnpackResult unpacked = data::UnpackResultDrawingFile(f.s.data, path);
  // The check promises what the unpacking then does: a file it passes must
  // unpack, one it refuses must be refused for the same cause.
  if (checked.code != unpacked.code) std::abort();
  if (!unpacked.ok()) return 0;
  if (!data::LoadModelFromWorkFiles(f.s.data).ok) return 0;
  if (!fuzz::OpenAndDrawFirstWindow(f)) return 0;
  fuzz::DrawEveryResultDiagram(f);
  return 0;
}
