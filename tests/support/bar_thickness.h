#pragma once
// Measures the bars of "=" in a picture of a caption, for the tests that check that
// captions keep their weight at every density; it judges nothing itself.

#include <QImage>
#include <QRect>
#include <algorithm>

namespace dentaku::testing {

// The thickness of the bars of a dark "=" on a lighter face that fills the middle half of
// the picture: the ink that a vertical line through the glyph's middle crosses, each
// pixel counted by how dark it is against the face beside the glyph on its row, shared
// among the bars crossed. In the picture's pixels; 0 where no glyph is found.
inline double BarThickness(const QImage& picture) {
  const QImage image = picture.convertToFormat(QImage::Format_Grayscale8);
  // 1. The glyph's columns: its dark pixels in the middle half, where no frame lies.
  const QRect middle(image.width() / 4, image.height() / 4, image.width() / 2, image.height() / 2);
  int left = image.width();
  int right = -1;
  for (int y = middle.top(); y <= middle.bottom(); ++y)
    for (int x = middle.left(); x <= middle.right(); ++x)
      if (qGray(image.pixel(x, y)) < 128) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
  if (right < 0) return 0;
  // 2. Down the middle column, against the face at the middle half's left edge.
  const int x = (left + right) / 2;
  double ink = 0;
  int bars = 0;
  bool inBar = false;
  for (int y = middle.top(); y <= middle.bottom(); ++y) {
    const double face = qGray(image.pixel(middle.left(), y));
    const double share = std::clamp((face - qGray(image.pixel(x, y))) / face, 0.0, 1.0);
    ink += share;
    if (share > 0.5 && !inBar) ++bars;
    inBar = share > 0.5;
  }
  return bars > 0 ? ink / bars : 0;
}

}  // namespace dentaku::testing
