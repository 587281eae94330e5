#pragma once
// The command chain of the section-check ratio display and the logic behind
// its two dialogs: the check-case choice frmMkaju and the options frmPreKentei
// with the window's CheckOptions record. The forms only map their controls
// to the plain form states here; the chain's other dialogs and the redraw
// come in as hooks.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace qora::engine {
struct Session;
struct CheckOptionRecord;
} // namespace qora::engine

namespace qora::diagrams {

// frmMkaju ------------------------------------------------------------------
inline constexpr std::string_view CheckCaseFormCaption = "荷重ケース指定";
inline constexpr std::string_view CheckCaseLabel = "図化する荷重ケースの選択";
inline constexpr std::array<std::string_view, 5> CheckCaseCaptions = {
    "L ：長期荷重時の検定",
    "SX：Ｘ方向の水平力が作用する短期荷重時の検定値",
    "SY：Ｙ方向の水平力が作用する短期荷重時の検定値",
    "S：短期荷重時(SX､SY)のうち大きい方の検定値",
    "LS：全荷重ケースのうち最大の検定値",
};
constexpr std::int16_t CheckCaseDialogId = 9;

struct CheckCaseForm {
  std::int16_t selected = 1; // check case 1 to 5; button selected - 1 is checked
  bool loaded = false;
  std::int16_t previousDialogId = 0; // the id in force when it opened
};

// Load: DialogId 9 and the case of CurrentWindow preselected (case 1 when
// none is chosen or the window holds a number that is no check case).
void LoadCheckCaseForm(engine::Session &s, CheckCaseForm &form);
// A click on button `index` (0 to 4) once the form is loaded.
void ClickCheckCase(CheckCaseForm &form, int index);
// OK: the case becomes the window's CaseId and its check values must be read
// again; DialogId 0. Nothing is redrawn.
void ConfirmCheckCaseForm(engine::Session &s, const CheckCaseForm &form);
// Cancel: DialogId 0; the window's case stays as it was.
void CancelCheckCaseForm(engine::Session &s);

// frmPreKentei --------------------------------------------------------------
inline constexpr std::string_view CheckOptionFormCaption = "検定値の図化指定";
inline constexpr std::string_view NoEarlierListText = "指定がありません　全部材出力します";
constexpr std::int16_t CheckOptionDialogId = 32;

// MemberMode and the option buttons Option1(0..2).
enum CheckMemberMode : std::int16_t {
  CheckMembersNew = 1,  // " 新規指定", button 0
  CheckMembersSame = 2, // " 前指定と同じ", button 2
  CheckMembersAll = 3,  // " 全部材", button 1
};
enum CheckOptionButton : int { OptionNewList = 0, OptionAllMembers = 1, OptionSameAsBefore = 2 };

struct CheckOptionForm {
  std::int16_t chkM = 0, chkQ = 0; // check-box values 0 or 1
  int option = -1;                 // selected Option1 button, -1 none
  std::string txtLevel;
};

// What the chain needs of the program: the dialogs it opens, the redraw of
// the current window and the switching of menus and toolbar.
struct CheckChainHooks {
  std::function<void()> openCaseDialog;      // frmMkaju, modal
  std::function<void()> openOptionDialog;    // frmPreKentei, modal
  std::function<void()> openOutputSelection; // frmZuOut for DialogId 32, modal
  std::function<void()> refresh;             // RefreshView of the current window
  std::function<void()> enableAll;           // every toolbar button and menu on
};

// Load: DialogId 32, CheckOptionsWork from the window's record, the form
// filled from it.
void LoadCheckOptionForm(engine::Session &s, CheckOptionForm &form);
void FillCheckOptionForm(const engine::CheckOptionRecord &record, CheckOptionForm &form);
// Reads the form into `record` and marks the options of DialogWindow applied.
void ReadCheckOptionForm(engine::Session &s, engine::CheckOptionRecord &record,
                         const CheckOptionForm &form);
// OK of frmPreKentei: reads the form, then either asks for a new member list
// (frmZuOut stores and draws) or stores the record, switches the layer on
// and redraws. DialogId 0 afterwards.
void ApplyCheckOptionForm(engine::Session &s, engine::CheckOptionRecord &record,
                          const CheckOptionForm &form, const CheckChainHooks &hooks);
// Cancel of frmPreKentei: nothing stored; DialogId 0.
void CancelCheckOptionForm(engine::Session &s, const CheckChainHooks &hooks);

// True when any of the first 10 rows x 6 columns of either member grid holds
// a number.
bool IsCheckMemberGridSet(const engine::CheckOptionRecord &record);

// The numeric value of a text box as the forms read it: the leading decimal
// number, 0 for an empty or non-numeric text.
float LeadingReal(std::string_view text);

// The command "断面算定結果の表示" (DialogId 32 already set): asks for the
// check case when none is chosen, reads the check values once per case, and
// opens the options.
void ShowSectionCheckResults(engine::Session &s, const CheckChainHooks &hooks);

} // namespace qora::diagrams
