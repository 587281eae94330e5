#pragma once
// Choice of one case from a list ("荷重ケース指定"). Opened from the load
// chain (dialog id 23) it lists the load cases of the input data that carry
// loads of the window's load kind and stores the chosen case's position;
// opened any other way it lists the load and combination cases of a static
// result and makes the chosen one the window's case.
#include <cstdint>
#include <string>
#include <vector>

namespace qora::engine {
struct Session;
}

namespace qora::diagrams {

// What the open dialog holds.
struct CaseChoice {
  std::int16_t OpeningMode = 0;       // the DialogId in force when it opened
  std::vector<std::string> RowNames;  // row r (from 1) at r - 1
  std::vector<std::int32_t> RowEntry; // load mode: the table position of each row
  std::int16_t SelectedRow = 0;       // from 1; 0 none
  bool loadMode() const;
};

// "荷重ケース　" n and "組合せケース　" m.
std::string LoadCaseRowName(int caseNumber);
std::string CombinationRowName(int combination);

// Loads the dialog: remembers the mode, sets DialogId to 9 and builds the
// rows (load mode: from the session's LoadCaseTable).
CaseChoice OpenCaseChoice(engine::Session &s);

// A click on the box of `row`: it becomes the one checked row. False (and
// nothing changes) for a row outside the list.
bool SelectCaseRow(CaseChoice &c, int row);

// OK. Result mode: the window's case, its applied mark, its loaded flags
// cleared, the layers cleared back to the bare frame; load mode: the chosen
// position in CaseRows of the window's load kind. DialogId becomes 0.
void ConfirmCaseChoice(engine::Session &s, const CaseChoice &c);

// Cancel: load mode tells the load chain it was cancelled; DialogId 0.
void CancelCaseChoice(engine::Session &s, const CaseChoice &c);

} // namespace qora::diagrams
