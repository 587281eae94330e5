// The input program's work files (CONTROLI, DANMENI, SETTENI, BEAMI, TRUSSI
// and WALLI.WOK, packed in one input): the model loaded and drawn.
#include "data/model_loader.h"
#include "data/work_files.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  using namespace qora;
  static constexpr std::string_view names[] = {data::ControlInputFile, data::SectionInputFile,
                                               data::NodeInputFile,    data::BeamInputFile,
                                               data::TrussInputFile,   data::WallInputFile};
  fuzz::FuzzSession &f = fuzz::SessionForRun(data::DataKind::Input3D);
  const auto files = fuzz::UnpackFiles(data, size, std::size(names));
  for (std::size_t i = 0; i < std::size(names); ++i)
    fuzz::PutFile(data::workFilePath(f.s.data, names[i]), i < files.size() ? files[i] : "",
                  i < files.size());
  if (!data::LoadModelFromWorkFiles(f.s.data).ok) return 0;
  fuzz::OpenAndDrawFirstWindow(f);
  return 0;
}
