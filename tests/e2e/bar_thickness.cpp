// Prints the thickness of the bars of "=" in a stretch of a screenshot, in the
// screenshot's pixels, for the scripts that check the captions' weight on screen; exit
// status 1 where the stretch shows no "=".
//   e2e_bar_thickness <png> <left> <top> <width> <height>

#include "bar_thickness.h"

#include <QImage>
#include <QString>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
  if (argc != 6) {
    std::fprintf(stderr, "usage: %s <png> <left> <top> <width> <height>\n", argv[0]);
    return 2;
  }
  const QImage screenshot(QString::fromLocal8Bit(argv[1]));
  const QRect stretch(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]),
                      std::atoi(argv[5]));
  if (screenshot.isNull() || !screenshot.rect().contains(stretch)) {
    std::fprintf(stderr, "%s: no picture of that stretch\n", argv[1]);
    return 1;
  }
  const double thickness = dentaku::testing::BarThickness(screenshot.copy(stretch));
  std::printf("%.2f\n", thickness);
  return thickness > 0 ? 0 : 1;
}
