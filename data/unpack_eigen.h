#pragma once
// Unpacking an eigen-analysis drawing file (.PLE) into the work folder.
#include <string>

#include "data/unpack_common.h"

namespace qora::data {

struct DataSession;

// Unpacks the drawing file at `path`: the control, node, beam, truss and wall
// work files in their short forms and one EIGEN file per mode. Replaces the
// session's case maxima (one per mode) on success only. Memory that runs
// out gives NoFile with the platform's text.
UnpackResult UnpackEigenDrawingFile(DataSession &s, const std::string &path);

// The same checks without writing anything.
UnpackResult CheckEigenDrawingFile(const std::string &path);

} // namespace qora::data
