#pragma once
// Small frames built in memory for the engine tests.
#include <array>
#include <memory>
#include <vector>

#include "engine/recording_surface.h"
#include "engine/session.h"
#include "platform/message_box.h"

namespace qora::engine::test {

struct NodeRow {
  int number;
  float x, y, z;
};

// Fills the model with nodes and members (node references are table
// indices); counts, ElementNodeTable, attached counts and bounding box are
// derived.
void SetModel(Session &s, const std::vector<NodeRow> &nodes,
              const std::vector<std::array<int, 3>> &beams,   // number, i, j
              const std::vector<std::array<int, 3>> &trusses, // number, i, j
              const std::vector<std::array<int, 5>> &walls);  // number, c1..c4

// A session with one open window in slot 0 on a recording picture, the view
// record at its defaults and the flags applied.
struct EngineFixture {
  EngineFixture();
  void OpenWindow(int slot);
  Session s;
  platform::ScriptedMessageBoxes messages;
  RecordingSurface picture{400, 400, 15};
};

} // namespace qora::engine::test
