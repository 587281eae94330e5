// An eigen drawing file (.PLE): checked as the open dialog checks it,
// unpacked, its model loaded, the first window's mode shape read and drawn,
// then the mode shape of each mode drawn with its values.
#include <cstdlib>

#include "data/model_loader.h"
#include "data/unpack_eigen.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/result_chains.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  using namespace qora;
  fuzz::FuzzSession &f = fuzz::SessionForRun(data::DataKind::EigenResult3D);
  const std::string path = f.folder + "/FRAME.PLE";
  fuzz::PutFile(path, {reinterpret_cast<const char *>(data), size});
  const data::UnpackResult checked = data::CheckEigenDrawingFile(path);
  const data::UnpackResult unpacked = data::UnpackEigenDrawingFile(f.s.data, path);
  // A file the check passes must unpack, one it refuses must be refused.
  if (checked.code != unpacked.code) std::abort();
  if (!unpacked.ok()) return 0;
  if (!data::LoadModelFromWorkFiles(f.s.data).ok) return 0;
  if (!fuzz::OpenAndDrawFirstWindow(f)) return 0;
  fuzz::DrawEveryResultDiagram(f);
  return 0;
}
