#pragma once
// The drawing kinds offered in the drawing-kind list and in the popup menu of
// a drawing window: which captions a data set offers, and what each caption
// starts.
#include <string>
#include <vector>

#include "data/data_kind.h"
#include "shell/command_id.h"

namespace qora::shell {

// Caption of the popup's only item when the data set offers nothing.
inline constexpr const char *NoShortcutCaption = "(ショートカットなし)";

// The captions, in list order, for a data kind and the analysis kind of its
// drawing file. `loadsOffered` is the version rule for the input kind's loads;
// `loadCaseTotal` is the number of load cases named by the load control file
// (the load items are dropped again when it is 0).
std::vector<std::string> drawingKindItems(data::DataKind kind, int analysisKind, bool loadsOffered,
                                          long loadCaseTotal);

// One row of the dispatch table.
struct DrawingKindCommand {
  CommandId command = CommandId::None;
  int dialogId = 0; // set by the command itself before it acts; 0: the dialog sets its own
};

// Looks a caption up, exact compare. Unknown captions (the popup's
// "(ショートカットなし)") give CommandId::None.
DrawingKindCommand drawingKindCommand(const std::string &caption);

// Height of the list and of its window in twips.
inline int drawingKindListHeightTwips(int itemCount) {
  return itemCount * 210;
}

} // namespace qora::shell
