#pragma once
// The drawing range of a window: a box in building coordinates typed as six
// fields (X, Y, Z from and to). A blank side takes the extreme node
// coordinate; OK puts the box into the window's frame layer, recomputes what
// is displayed, fits the view to it and redraws.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/view_dialog_common.h"

namespace qora::engine {

struct Session;

constexpr std::int16_t DrawRangeDialogId = 17;
constexpr int DrawRangeFieldMaxLength = 10;
// A blank field in DrawRangeInput.
constexpr float DrawRangeBlank = -9999999.0f;

// X from, X to, Y from, Y to, Z from, Z to.
using DrawRangeTexts = std::array<std::string, 6>;

// The fields of `window` when the dialog opens: the stored values once OK
// was pressed there (blank sides empty), else all empty.
DrawRangeTexts LoadDrawRangeFields(const Session &s, int window);

// The check when the focus leaves a field: empty, or a number within the
// single-precision range.
bool DrawRangeFieldAcceptable(std::string_view text);

// OK: stores the fields into DrawRangeInput of DialogWindow and the box into
// the RangeBox of CurrentWindow, fits the view to the displayed part and
// redraws. Returns the index of the first field that cannot be stored (not
// acceptable) without changing anything, or -1 when done.
int ConfirmDrawRange(Session &s, const DrawRangeTexts &texts, const ViewRefresh &refresh = {});

} // namespace qora::engine
