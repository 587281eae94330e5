#pragma once
// Default display styles: the colours, fonts and line styles every element
// starts with, and the three resets of the Option menu's "デフォルトに戻す".
#include "data/drawing_settings.h"

namespace qora::output {

// Every display-style field of the settings block at its default (the other
// fields as a fresh block has them). The values are the ones the settings
// loader takes for absent keys, so the two never disagree.
const data::DrawingSettings &DefaultDisplayStyles();

// Every colour at its default: the six plain colour fields (the background
// black) and the colour of every DisplayStyle record. Fonts and line styles
// stay.
void ResetColourDefaults(data::DrawingSettings &settings);
// Every DisplayStyle record back to "ＭＳ ゴシック" at its default size, not
// bold, italic, struck through or underlined. Colours and line styles stay.
void ResetFontDefaults(data::DrawingSettings &settings);
// Frame line width 1 and deformation line type 2 (dotted). Nothing else.
void ResetLineStyleDefaults(data::DrawingSettings &settings);

} // namespace qora::output
