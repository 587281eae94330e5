// An eigen drawing file (.PLE): unpacked, its model loaded, the first
// window's mode shape read and drawn.
#include "data/model_loader.h"
#include "data/unpack_eigen.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  using namespace qora;
  fuzz::FuzzSession &f = fuzz::SessionForRun(data::DataKind::EigenResult3D);
  const std::string path = f.folder + "/FRAME.PLE";
  fuzz::PutFile(path, {reinterpret_cast<const char *>(data), size});
  if (!data::UnpackEigenDrawingFile(f.s.data, path).ok()) return 0;
  if (!data::LoadModelFromWorkFiles(f.s.data).ok) return 0;
  fuzz::OpenAndDrawFirstWindow(f);
  return 0;
}
