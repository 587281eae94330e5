#pragma once
// One open result window (slot 0) on a recording picture, with the dialog
// bookkeeping the chains read.
#include "engine_fixture.h"

namespace qora::diagrams::test {

struct ChainFixture : engine::test::EngineFixture {
  // `kind` before the window opens: the option records depend on it.
  explicit ChainFixture(data::DataKind kind = data::DataKind::Result3D, int loadCases = 0);
  engine::WindowView &view() { return s.WindowViews[0]; }
  std::int16_t &mark(int dialogId) { return s.WindowSlots[0].DialogApplied[std::size_t(dialogId)]; }
  std::string caseId() const { return s.data.results.WindowCaseIds[0]; }
  std::vector<std::string> shownTexts() const;
};

} // namespace qora::diagrams::test
