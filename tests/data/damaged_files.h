#pragma once
#include "data/data_kind.h"
#include "data/records.h"

namespace qora::data::test {

// Unpacks `bytes` as a drawing file of `kind` into a scratch work folder,
// loads the model and, when both succeed, every case's results into a
// window. True when all of it succeeded.
bool unpacksAndLoads(DataKind kind, const Bytes &bytes);

} // namespace qora::data::test
