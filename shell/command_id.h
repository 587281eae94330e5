#pragma once
// One name for every user command, whichever way it arrives: a menu item, a
// toolbar button, the drawing-kind list, the popup menu of a drawing window
// or a DDE execute text.
#include <string>

namespace qora::shell {

enum class CommandId {
  None,
  // File menu
  NewDrawing,
  OpenFile,
  PrinterSettings,
  PrintCurrentDrawing,
  DxfOutput,
  ExitProgram,
  // Registration menu
  RegisterDrawings,
  DrawFromRegistration,
  // Option menu
  CascadeWindows,
  TileWindows,
  ArrangeIcons,
  ChangeColoursAndFonts,
  DefaultColours,
  DefaultFonts,
  DefaultLineStyles,
  ListColoursAndFonts,
  // Help menu
  HelpContents,
  HelpKeywordSearch,
  HelpOverview,
  VersionInfo,
  // Toolbar
  ShowDrawingKindList,
  ChangeViewPoint,
  SetDrawingRange,
  ZoomMode,
  MoveMode,
  ClearExceptFrame,
  // Drawing-kind list and popup menu
  FrameDiagram,
  IsolatedNodes,
  NumberLabels,
  BoundaryConditions,
  SectionSymbols,
  MemberEndConditions,
  MemberAxes,
  GlobalAxes,
  LoadCaseChoice,
  DeformationDiagram,
  MomentDiagram,
  ShearDiagram,
  AxialDiagram,
  ReactionDiagram,
  DecimalPlaces,
  StressLabelStyle,
  ModeShapeDiagram,
  LoadDiagram,
  CalcMemberDisplay,
  CheckRatioDisplay,
  // DDE execute texts
  Redraw,
  Close,
};

// Readable name of a command (tests, diagnostics).
const char *commandName(CommandId id);
// The command as the user meets it: the menu caption without access key and
// "...", the toolbar tip or the drawing-kind caption.
const char *commandCaption(CommandId id);
// The message of a command whose dialog is not part of this build yet.
std::string notAvailableText(CommandId id);

} // namespace qora::shell
