#pragma once
// The load-diagram command chain ("荷重図", dialog id 23) without its forms:
// the load-kind choice, the preparation that reads the chosen loads and
// switches the layer on, and the window title of each load kind. The modal
// dialogs of the chain are handed in as hooks, so the same steps run under
// the real forms and in tests.
#include <cstdint>
#include <functional>
#include <string>

namespace qora::engine {
struct Session;
}

namespace qora::diagrams {

inline constexpr std::int16_t LoadChainDialogId = 23;
inline constexpr const char *TextNoLoadOfKind = "指定された荷重のデータはありません。";

// Load kinds, the index of the option button of the load-kind dialog.
enum LoadKindIndex : int {
  NodalLoadKind = 0,
  CmqLoadKind = 1,
  MemberLoadKind = 2,
  ForcedDisplacementKind = 3,
  TemperatureLoadKind = 4,
};

// The modal dialogs the chain opens; each returns when its dialog closed.
struct LoadChainDialogs {
  std::function<void()> showCaseDialog;  // frmKaju in load mode
  std::function<void()> showRangeDialog; // frmLoadHani (directions, preparation, redraw)
};

// The total of one per-case kind's counts over every case (0 for kinds 3, 4).
std::int64_t LoadKindTotal(const engine::Session &s, int kind);

// "節点荷重　［荷重ケース　3］", "強制変位", ...; the number is the case row.
std::string LoadDiagramTitle(int kind, int caseRow);

// True when the current window has load-diagram options (data kind 1 with
// load cases): the chain needs them.
bool LoadChainAvailable(const engine::Session &s);

// The option button to select when the dialog opens (the window's LoadKind).
int LoadLoadKindOption(const engine::Session &s);
// Stores the selected button (0..4) as the window's LoadKind; any other
// value (nothing selected) leaves it.
void ReadLoadKindOption(engine::Session &s, int selected);

// OK of the load-kind dialog: clears the cancel flag, stores the kind, then
// either says there is no load of the kind, or asks for the case (kinds 0 to
// 2) and the range. The chain has ended when it returns: DialogId is 0.
void ConfirmLoadKind(engine::Session &s, int selected, const LoadChainDialogs &dialogs);
// Cancel or any other close of the load-kind dialog.
void CloseLoadKind(engine::Session &s);

// Reads the loads of the window's LoadKind (asking for a case first when
// none was ever chosen for a per-case kind), switches the layer on and
// titles the window. 0: done, the caller redraws; 1: nothing switched on.
std::int16_t PrepareLoadDiagram(engine::Session &s, const std::function<void()> &showCaseDialog);

} // namespace qora::diagrams
