#pragma once
// The result-diagram commands run on the first window as a user runs them,
// through the logic behind their dialogs (the forms only map controls onto
// it), with value labels on and every dialog answered with OK.
namespace qora::fuzz {

struct FuzzSession;

// Every result diagram the session's data kind offers, for the window's case
// as OpenAndDrawFirstWindow left it: deformation, moment, shear, axial force
// and support reactions for a static result, then the shear and axial
// layers again as bands and with manual labels ("応力表示形式"); the mode
// shape of each mode (at most three) for an eigen result; the check ratios of the first check case
// for the M result kind. Each chain ends in the scale dialog, where there is
// one, and a redraw.
void DrawEveryResultDiagram(FuzzSession &f);

// The calculation-group labels in each of their three label modes, as the
// label-mode dialog's OK does it: "MCAL.WOK" read again and the window
// redrawn.
void DrawCalcGroupsInEveryMode(FuzzSession &f);

} // namespace qora::fuzz
