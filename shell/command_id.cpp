#include "shell/command_id.h"

namespace qora::shell {

const char *commandName(CommandId id) {
  switch (id) {
#define Q(n)                                                                                       \
  case CommandId::n:                                                                               \
    return #n;
    Q(None)
    Q(NewDrawing)
    Q(OpenFile) Q(PrinterSettings) Q(PrintCurrentDrawing) Q(DxfOutput) Q(ExitProgram)
        Q(RegisterDrawings) Q(DrawFromRegistration) Q(CascadeWindows) Q(TileWindows) Q(ArrangeIcons)
            Q(ChangeColoursAndFonts) Q(DefaultColours) Q(DefaultFonts) Q(DefaultLineStyles)
                Q(ListColoursAndFonts) Q(HelpContents) Q(HelpKeywordSearch) Q(HelpOverview)
                    Q(VersionInfo) Q(ShowDrawingKindList) Q(ChangeViewPoint) Q(SetDrawingRange)
                        Q(ZoomMode) Q(MoveMode) Q(ClearExceptFrame) Q(FrameDiagram) Q(IsolatedNodes)
                            Q(NumberLabels) Q(BoundaryConditions) Q(SectionSymbols)
                                Q(MemberEndConditions) Q(MemberAxes) Q(GlobalAxes) Q(LoadCaseChoice)
                                    Q(DeformationDiagram) Q(MomentDiagram) Q(ShearDiagram)
                                        Q(AxialDiagram) Q(ReactionDiagram) Q(DecimalPlaces)
                                            Q(StressLabelStyle) Q(ModeShapeDiagram) Q(LoadDiagram)
                                                Q(CalcMemberDisplay) Q(CheckRatioDisplay) Q(Redraw)
                                                    Q(Close)
#undef Q
  }
  return "?";
}

} // namespace qora::shell
