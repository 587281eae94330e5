#pragma once
// The whole state of one run: the data layer's state plus the engine's
// per-window arrays and window globals. Filled in by the engine code.
#include "data/data_session.h"
#include "engine/draw_context.h"

namespace qora::engine {

struct Session {
  data::DataSession data;
  DrawContext draw;
};

} // namespace qora::engine
