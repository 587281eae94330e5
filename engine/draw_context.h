#pragma once
// What the device primitives and label fonts read while a layer draws: the
// output device, the surfaces, the visible range and the printer mapping.
// Filled in by the primitives code.

namespace qora::engine {

struct DrawContext {};

} // namespace qora::engine
