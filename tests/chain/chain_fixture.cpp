#include "chain_fixture.h"

namespace qora::diagrams::test {

ChainFixture::ChainFixture(data::DataKind kind, int loadCases) {
  s.data.dataKind = kind;
  s.LoadCaseTotal = loadCases;
  OpenWindow(0);
  s.data.results.resizeWindows(1);
  s.data.results.startWindow(0);
  s.DialogWindow = 0;
  s.CurrentWindow = 0;
}

std::vector<std::string> ChainFixture::shownTexts() const {
  std::vector<std::string> out;
  for (const auto &m : messages.shown)
    out.push_back(m.text);
  return out;
}

} // namespace qora::diagrams::test
