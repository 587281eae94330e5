#pragma once
// What the model-drawing option dialogs of a window do, without their forms:
// the number labels, the support conditions, the member-end and member-axis
// ranges, the isolated nodes and the section names. Each form loads what
// the Load function gives and calls its Confirm function on OK; every
// Confirm stores into the record of DialogWindow, sets the window's
// DialogApplied flag for the dialog, switches the layers of CurrentWindow
// and asks for the redraw.
#include <array>
#include <cstdint>
#include <string>

#include "engine/view_dialog_common.h"

namespace qora::engine {

struct Session;

// Dialog ids of the forms.
constexpr std::int16_t IsolatedNodeDialogId = 2;
constexpr std::int16_t NumberLabelDialogId = 3;
constexpr std::int16_t SupportDialogId = 4;
constexpr std::int16_t SectionNameDialogId = 5;
constexpr std::int16_t EndConditionDialogId = 6;
constexpr std::int16_t LocalAxisDialogId = 7;

// True when the dialog `dialogId` has stored its options for `window`.
bool DialogAppliedFor(const Session &s, int window, int dialogId);

// --- number labels (node, beam, truss and wall numbers) ------------------------
struct NumberLabelForm {
  std::array<std::int16_t, 4> Shown{};    // check boxes of the four rows
  std::array<std::string, 4> From, To;    // range fields of the rows
  std::array<std::int16_t, 3> LetterOn{}; // kind letters of rows 1 to 3
};
// The form of `window` when it opens: its stored record once the dialog was
// confirmed there, else all clear.
NumberLabelForm LoadNumberLabelForm(const Session &s, int window);
void ConfirmNumberLabels(Session &s, const NumberLabelForm &form, const ViewRefresh &refresh = {});

// --- support conditions ----------------------------------------------------------
constexpr int DofCount = 6;
struct SupportForm {
  std::string From, To;
  std::array<std::string, DofCount> Cells; // row 1 of the flag grid
};
// Cells before the first OK in a window: every component drawn.
SupportForm LoadSupportForm(const Session &s, int window);
// A double-click on a cell: "1" becomes "0", anything else "1".
std::string ToggleDofCell(const std::string &cell);
// The flag a cell stores: its rounded number, 0 for a blank cell and for a
// number that is not a 16-bit flag.
std::int16_t DofCellValue(const std::string &cell);
void ConfirmSupportConditions(Session &s, const SupportForm &form, const ViewRefresh &refresh = {});

// --- member-end conditions and member axes ---------------------------------------
struct MemberRangeForm {
  std::string From, To;
};
// `dialogId` is EndConditionDialogId or LocalAxisDialogId.
MemberRangeForm LoadMemberRangeForm(const Session &s, int window, std::int16_t dialogId);
void ConfirmMemberRange(Session &s, std::int16_t dialogId, const MemberRangeForm &form,
                        const ViewRefresh &refresh = {});

// --- isolated nodes ---------------------------------------------------------------
enum class IsolatedNodeAnswer { Yes, No, Cancel };
void AnswerIsolatedNodes(Session &s, IsolatedNodeAnswer answer, const ViewRefresh &refresh = {});

// --- section names ----------------------------------------------------------------
// Beams, trusses, walls.
using SectionNameForm = std::array<std::int16_t, 3>;
// The window's record, or the window's own kinds while nothing has written
// the record.
SectionNameForm LoadSectionNameForm(const Session &s, int window);
void ConfirmSectionNames(Session &s, const SectionNameForm &form, const ViewRefresh &refresh = {});

} // namespace qora::engine
