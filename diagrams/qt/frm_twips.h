#pragma once
// Sizes of the diagram dialogs are given in twips (1440 per inch); the
// screen is taken at 96 pixels per inch.
namespace qora::diagrams {

constexpr int TwipsToPixels(int twips) {
  return twips * 96 / 1440;
}

// A form's height in twips counts its title bar and borders, which the
// window system draws here around the client area: the client area is the
// form's height less about this much.
constexpr int FormFrameTwips = 400;

constexpr int ClientHeightPixels(int formHeightTwips) {
  return TwipsToPixels(formHeightTwips - FormFrameTwips);
}

} // namespace qora::diagrams
