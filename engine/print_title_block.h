#pragma once
// The top of a printed page: the title, the load-case or mode line of the
// result diagrams and where the figure-name lines begin. The page layout
// prints the title and the case line from here and the caption block places
// its lines by it, so the page has one layout whoever draws on it. Works in
// centimetres on the printer surface, after the page frame is set.
#include <array>
#include <string>

namespace qora::engine {

struct Session;
class Surface;

// A page higher or wider than 70 cm (exactly 70 is not large).
bool IsLargePage(const std::array<float, 2> &pageSize);

// Names of the check cases 1 to 5 of an M calculation result.
inline constexpr std::array<const char *, 5> CheckCaseNames = {"L", "SX", "SY", "S", "LS"};

// The load-case or mode line of the current window ("荷重ケース = 3",
// "荷重ケース = C2", "モード次数 = 2", "荷重ケース = SY"); empty for the other
// data kinds and for a check case outside 1 to 5.
std::string PrintCaseLineText(const Session &s);
// Whether the case line is asked for and one of the result layers is drawn.
bool PrintCaseLineWanted(const Session &s);

// The title as it goes on the page. Its style's size, unless the title would
// then cross the right edge of the frame (of the printable area when no
// frame is drawn): then the largest size at which it ends inside.
struct PrintedTitle {
  std::string text;      // blanks before and after removed; empty: nothing shows
  double x = 0, y = 0;   // top-left corner
  double size = 0;       // points
  double right = 0;      // right end of the text (x when it is empty)
  double charHeight = 0; // height of "あ" at that size, also when no title is printed
  bool printed = false;  // a title is asked for
};
PrintedTitle LayOutPrintedTitle(Session &s, Surface &p);

// Top of the case line `slot` (1 the first) whose text begins at `x`, with
// `lineHeight` and `letterWidth` the height of "あ" and the width of "a" in
// the case-line style. A line that would begin under the title (less than
// one "a" after its end) goes below the title's line; the lines after it
// keep their order.
double PrintCaseLineTop(const Session &s, const PrintedTitle &title, int slot, double x,
                        double lineHeight, double letterWidth);

struct PrintTitleBlock {
  PrintedTitle title;
  bool large = false; // a page over 70 cm high or wide
  // The legends' place below the title on a large page.
  std::array<float, 2> legendAnchor{};
  bool caseLine = false; // the case line is printed
  std::string caseText;  // blanks removed
  double caseX = 0, caseY = 0;
  // How far the figure-name lines go below their place (two title heights
  // below the frame's top) to keep below a case line that went below the
  // title; 0 otherwise.
  double figureNamesDrop = 0;
};
// Measures the block on `p`; the surface's base font is left as it was.
PrintTitleBlock LayOutPrintTitleBlock(Session &s, Surface &p);

} // namespace qora::engine
