#pragma once
// Unpacking a static-analysis drawing file (.PLT) into the work folder.
#include <string>

#include "data/data_kind.h"
#include "data/unpack_common.h"

namespace qora::data {

struct DataSession;

// Unpacks the drawing file at `path` into the session's work folder: the
// control, node, beam, truss and wall work files, and for data kind 4 with a
// static analysis the DISP, STRS and STR2 files of every case. Replaces the
// session's section table, case maxima and point counts on success only.
// Memory that runs out gives NoFile with the platform's text.
UnpackResult UnpackResultDrawingFile(DataSession &s, const std::string &path);

// The same checks without writing anything: whether `path` would unpack for
// the data kind.
UnpackResult CheckResultDrawingFile(const std::string &path, DataKind kind);

} // namespace qora::data
