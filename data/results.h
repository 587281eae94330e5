#pragma once
// Result caches: case maxima, intermediate-point counts and the per-window
// displacement, reaction and stress caches. Filled in by the result loaders.

namespace qora::data {

struct ResultStore {};

} // namespace qora::data
