#pragma once
// Helpers shared by the two unpackers: opening and first checks of a drawing
// file, failure results, and whole-file writes into the work folder.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/file_ops.h"
#include "data/records.h"
#include "data/unpack_common.h"

namespace qora::data {

struct DataSession;

// Offset of the ControlRecord in a drawing file (after the header byte) and
// of the first record after the ControlRecord2.
constexpr std::size_t ControlOffset = 1;
constexpr std::size_t AfterControlOffset = 1 + ControlFileSize;

UnpackResult unpackFailure(UnpackCode code, const std::string &path, std::string_view reason);

// Maps the file and makes the checks every drawing file must pass: it
// exists, is not empty, holds both control records and has the current
// version. On success `control` is the decoded ControlRecord.
bool openDrawingFile(const std::string &path, MappedFile &file, ControlRecord &control,
                     UnpackResult &result);

// A count from the control record, checked against a limit.
inline bool countInRange(std::int32_t v, std::int32_t limit) {
  return v >= 0 && v <= limit;
}

// Writes a whole work file; on failure fills `result` with WriteFailed.
bool writeWorkFile(DataSession &s, std::string_view name, const ByteSpan *spans, std::size_t count,
                   UnpackResult &result);
inline bool writeWorkFile(DataSession &s, std::string_view name, const void *data, std::size_t size,
                          UnpackResult &result) {
  ByteSpan span{data, size};
  return writeWorkFile(s, name, &span, 1, result);
}

// After a failed write the work folder holds a mixture of two data sets:
// removing the control work file makes every later model load fail instead
// of reading it.
void invalidateWorkFiles(DataSession &s);

} // namespace qora::data
