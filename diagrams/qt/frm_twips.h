#pragma once
// Sizes of the diagram dialogs are given in twips (1440 per inch); the
// screen is taken at 96 pixels per inch.
namespace qora::diagrams {

constexpr int TwipsToPixels(int twips) {
  return twips * 96 / 1440;
}

} // namespace qora::diagrams
