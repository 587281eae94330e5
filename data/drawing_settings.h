#pragma once
// The persisted settings block: data-file folders and names, calculation
// conditions, display colours and fonts, value-label options, print and
// plotter parameters. Loaded once per run and saved at exit
// (data/settings_io.h); the dialogs of the other layers edit it in between.
#include <array>
#include <cstdint>
#include <string>

#include "data/colour_names.h"

namespace qora::data {

// A colour as &H00BBGGRR (red in the low byte).
using DisplayColor = std::int32_t;

// Truth values of the settings block: true is -1, false is 0.
constexpr std::int16_t SettingTrue = -1;
constexpr std::int16_t SettingFalse = 0;

// Colour and font of one drawing element.
struct DisplayStyle {
  DisplayColor Color = 0;
  std::string FontName; // UTF-8
  float FontSize = 0;
  std::int16_t FontBold = 0;
  std::int16_t FontItalic = 0;
  std::int16_t FontStrikethru = 0;
  std::int16_t FontUnderline = 0;
};

// Index into MemberNumberStyles.
enum MemberKindIndex : int { BeamIndex = 0, TrussIndex = 1, WallIndex = 2 };

// Positions in StressLabelOptions, in the order of their keys.
enum StressLabelOption : int {
  MomCharAutoDisp = 0,
  MomCharPosiEnd,
  MomCharPosiCent,
  MomCharPosiSpot,
  MomCharPosiMax,
  MomCharDirct, // direction code 0 to 2, not a truth value
  ShearCharAutoDisp,
  ShearCharPosiEnd,
  ShearCharPosiCent,
  ShearCharPosiSpot,
  ShearCharDirctPara,
  ShearDrawArrow,
  AxialCharAutoDisp,
  AxialCharPosiEnd,
  AxialCharPosiCent,
  AxialCharPosiSpot,
  AxialCharDirctPara,
  AxialDrawArrow,
  StressLabelOptionCount
};

// Slots of StressDrawScales. The stored keys "DrawMomentScale" and
// "DrawAxialScale" carry the axial and the moment slot respectively.
enum StressScaleSlot : int {
  DisplacementScaleSlot = 0,
  AxialScaleSlot = 1,
  ShearScaleSlot = 2,
  MomentScaleSlot = 3
};

// Print margins in cm.
struct PrintMarginSet {
  float Left = 0, Right = 0, Upper = 0, Under = 0;
};

// Paper size in cm of the free plotter paper size.
struct PaperCustomSize {
  float Height = 0, Width = 0;
};

struct DrawingSettings {
  // Data-set folders and base names (no trailing separator, no extension).
  std::string DataFolder3D;
  std::string DataName3D;
  std::string DataName3DE;
  std::string DataFolder3DE;
  std::string DataFolderM;
  std::string DataNameM;
  std::string DataFolderStr2;
  std::string DataNameStr2;
  // Calculation conditions.
  std::int16_t SectionDesignType = 0;    // 0 to 5: "", "MONO", "2D", "3D1", "3D2", "G"
  std::string VintarApplication = "   "; // "  1", "  0" or three blanks

  // Appearance.
  DisplayColor ModelDrawColor = 0;
  DisplayColor BackgroundColor = 0;     // derived from ModelDrawColor, not stored
  std::int16_t FrameLineWidth = 0;      // 1 to 3, not stored
  std::int16_t DeformationLineType = 0; // 0 to 4, not stored
  DisplayColor IndipendentNodeColor = 0;
  DisplayStyle NodeStyle;
  std::array<DisplayStyle, 3> MemberNumberStyles; // beam, truss, wall
  DisplayStyle BoundaryConditionStyle;
  DisplayStyle SectionNameStyle;
  DisplayStyle EndConditionStyle;
  DisplayColor MemberCoordinateColor = 0;
  DisplayColor GlobalCoordinateColor = 0;
  DisplayStyle DisplacementStyle;
  DisplayStyle MomentStyle;
  DisplayStyle ShearForceStyle;
  DisplayStyle AxialForceStyle;
  DisplayStyle SupportReactionStyle;
  DisplayStyle NodeForceStyle;
  DisplayStyle CMQForceStyle;
  DisplayStyle MemberLoadStyle;
  DisplayStyle DispForceStyle;
  DisplayStyle TempForceStyle;
  DisplayStyle SectionDesignColumnStyle;
  DisplayStyle SectionDesignGirderStyle;
  DisplayStyle MormentPermissionStyle;
  DisplayStyle ShearPermissionStyle;
  DisplayStyle PermissionWarningStyle;
  DisplayStyle PermissionFatalStyle;
  DisplayColor EigenVectorColor = 0;
  DisplayStyle TitleStyle;
  DisplayStyle SubTitleStyle;
  DisplayStyle LoadCaseStyle;
  std::array<std::int16_t, StressLabelOptionCount> StressLabelOptions{};

  // Print and plotter parameters.
  std::int16_t FrameDraw = 0;  // 1: frame along the edges of the printed page
  std::int16_t ColorPrint = 0; // non-zero: print in the display colours
  float DrawModelScale = 0;    // print scale denominator; 0 = automatic
  PrintMarginSet PrintMargins;
  std::array<float, 4> StressDrawScales{};  // see StressScaleSlot
  std::int16_t PlotterPaperSizeIndex = 0;   // 0 to 10, see data/paper_sizes.h
  std::int16_t PlotterPaperOrientation = 0; // 0 portrait, 1 landscape
  PaperCustomSize PlotterPaperCustomSize;
};

} // namespace qora::data
