#pragma once
// Placement of the print forms' controls, given in twips as the forms were
// drawn (15 twips to a pixel at 96 dpi).
#include <QLabel>
#include <QRect>
#include <QWidget>
#include <algorithm>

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

// A label placed in twips grows, from its top-left corner, until its whole
// text shows in the font it is drawn with: the forms were drawn for a face
// whose letters are smaller than the ones that draw them here.
inline void showWholeText(QLabel *label) {
  const QSize hint = label->sizeHint();
  if (label->wordWrap()) {
    label->resize(label->width(), std::max(label->height(), label->heightForWidth(label->width())));
    return;
  }
  label->resize(std::max(label->width(), hint.width()), std::max(label->height(), hint.height()));
}

} // namespace qora::output
