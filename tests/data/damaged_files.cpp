#include "damaged_files.h"

#include "data/model_loader.h"
#include "data/result_loaders.h"
#include "data/unpack_eigen.h"
#include "data/unpack_result.h"
#include "fixture.h"

namespace qora::data::test {

bool unpacksAndLoads(DataKind kind, const Bytes &bytes) {
  SessionFixture fx(kind);
  const bool eigen = kind == DataKind::EigenResult3D;
  const std::string path = fx.drawingFile(bytes, eigen ? "F.PLE" : "F.PLT");
  UnpackResult u =
      eigen ? UnpackEigenDrawingFile(fx.session, path) : UnpackResultDrawingFile(fx.session, path);
  if (!u.ok()) return false;
  if (!LoadModelFromWorkFiles(fx.session).ok) return false;
  ResultStore &rs = fx.session.results;
  rs.startWindow(0);
  bool all = true;
  for (int k = 1; k <= rs.caseCount(); ++k) {
    rs.WindowCaseIds[0] = std::to_string(k);
    if (eigen) {
      all = ReadEigenModeFile(fx.session, 0).ok() && all;
    } else {
      all = ReadNodeDisplacements(fx.session, 0).ok() && all;
      all = ReadSupportReactions(fx.session, 0).ok() && all;
      all = LoadStressResults(fx.session, 0).ok() && all;
    }
  }
  return all;
}

} // namespace qora::data::test
