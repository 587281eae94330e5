// A static-analysis drawing file (.PLT): unpacked, its model loaded, the
// first window's results read and drawn.
#include "data/model_loader.h"
#include "data/unpack_result.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  using namespace qora;
  fuzz::FuzzSession &f = fuzz::SessionForRun(data::DataKind::Result3D);
  const std::string path = f.folder + "/FRAME.PLT";
  fuzz::PutFile(path, {reinterpret_cast<const char *>(data), size});
  if (!data::UnpackResultDrawingFile(f.s.data, path).ok()) return 0;
  if (!data::LoadModelFromWorkFiles(f.s.data).ok) return 0;
  fuzz::OpenAndDrawFirstWindow(f);
  return 0;
}
