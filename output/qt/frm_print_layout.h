#pragma once
// Placement of the print forms' controls, given in twips as the forms were
// drawn (15 twips to a pixel at 96 dpi).
#include <QRect>
#include <QWidget>

namespace qora::output {

constexpr int twips(int t) {
  return (t + 7) / 15;
}

inline void placeTwips(QWidget *w, int left, int top, int width, int height) {
  w->setGeometry(QRect(twips(left), twips(top), twips(width), twips(height)));
}

inline void sizeClientTwips(QWidget *w, int width, int height) {
  w->setFixedSize(twips(width), twips(height));
}

} // namespace qora::output
