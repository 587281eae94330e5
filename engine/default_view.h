#pragma once
// The view a newly opened window starts with.

namespace qora::engine {

struct Session;

// Window `slot` looks at the whole model in parallel projection from the
// default direction: its layer words cleared, its range box the nodes'
// bounding box, its dialog angles those of that direction, not fitted to a
// range.
void SetDefaultView(Session &s, int slot);

} // namespace qora::engine
