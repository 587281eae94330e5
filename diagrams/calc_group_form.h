#pragma once
// The logic behind frmCal "計算指定部材の図化条件": the label modes of the G
// and C lists of the current window; OK reads "MCAL.WOK" again and redraws.
#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

namespace qora::engine {
struct Session;
}

namespace qora::diagrams {

inline constexpr std::string_view CalcFormCaption = "計算指定部材の図化条件";
inline constexpr std::string_view CalcFrameGCaption = "はり";
inline constexpr std::string_view CalcFrameCCaption = "柱";
inline constexpr std::array<std::string_view, 3> CalcModeCaptions = {"部材記号", "部材番号",
                                                                     "行記号"};
constexpr std::int16_t CalcFormDialogId = 31;

// The selected button of each frame (0 to 2), -1 when none is selected.
struct CalcLabelForm {
  int gMode = -1;
  int cMode = -1;
};

// frm_SetToControl: the buttons from the current window's CalcLabelModes (a
// mode outside 0 to 2 selects no button).
void SetCalcFormToControl(const engine::Session &s, CalcLabelForm &form);
// Load: DialogId 31 and the buttons set.
void LoadCalcForm(engine::Session &s, CalcLabelForm &form);
// OK: the selected modes into the window (a frame without a selection keeps
// its mode), then ReloadCalcDesignationAndRedraw. True when the file was read.
bool ConfirmCalcForm(engine::Session &s, const CalcLabelForm &form,
                     const std::function<void(engine::Session &)> &refresh = {});
// Unload, whichever way: DialogId 0.
void UnloadCalcForm(engine::Session &s);

} // namespace qora::diagrams
