#include "data/unpack_io.h"

#include <unistd.h>

#include "data/data_session.h"
#include "data/work_files.h"

namespace qora::data {

UnpackResult unpackFailure(UnpackCode code, const std::string &path, std::string_view reason) {
  UnpackResult r;
  r.code = code;
  r.detail = path;
  r.detail += "\r\n";
  r.detail += reason;
  return r;
}

bool openDrawingFile(const std::string &path, MappedFile &file, ControlRecord &control,
                     UnpackResult &result) {
  std::string error;
  if (!file.open(path, error)) {
    result = unpackFailure(UnpackCode::NoFile, path, error);
    return false;
  }
  if (file.size() == 0) {
    result = unpackFailure(UnpackCode::NoFile, path, ReasonTruncated);
    return false;
  }
  if (file.size() < ControlOffset + ControlRecordSize) {
    result = unpackFailure(UnpackCode::Damaged, path, ReasonTruncated);
    return false;
  }
  const unsigned char *rec = file.data() + ControlOffset;
  if (!hasCurrentVersion(rec)) {
    result = unpackFailure(UnpackCode::EarlierVersion, path, EarlierVersionText);
    return false;
  }
  if (file.size() < AfterControlOffset) {
    result = unpackFailure(UnpackCode::Damaged, path, ReasonTruncated);
    return false;
  }
  control = decodeControlRecord(rec);
  return true;
}

bool writeWorkFile(DataSession &s, std::string_view name, const ByteSpan *spans, std::size_t count,
                   UnpackResult &result) {
  std::string path = workFilePath(s, name);
  std::string error;
  if (writeFileSpans(path, spans, count, error)) return true;
  result.code = UnpackCode::WriteFailed;
  result.detail = fileErrorMessage(path, error, TextCannotWrite);
  return false;
}

void invalidateWorkFiles(DataSession &s) {
  ::unlink(workFilePath(s, ControlWorkFile).c_str());
}

} // namespace qora::data
