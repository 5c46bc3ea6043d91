// The 3-D frames, pixel by pixel.

#include "ui/frames.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <functional>
#include <string>
#include <vector>

namespace litdex::ui {
namespace {

using Picture = std::vector<std::string>;

// One letter per pixel: W white (both highlights), R raised shadow, D sunken shadow, g light
// grey (the fill and the face), '.' untouched.
char Letter(QRgb pixel) {
  // QColor built from a QRgb drops the alpha and counts as opaque, so the comparisons below depend
  // on red, green and blue alone.
  const QColor c(pixel);
  if (c == QColor(255, 255, 255)) return 'W';
  if (c == QColor(127, 0, 0)) return 'R';
  if (c == QColor(127, 127, 127)) return 'D';
  if (c == QColor(192, 192, 192)) return 'g';
  if (c == QColor(0, 0, 255)) return '.';
  // No expected picture contains this letter, so a pixel of a wrong colour fails the test and
  // shows its place in the printed rows.
  return '?';
}

Picture Draw(int width, int height, const std::function<void(QPainter&)>& draw) {
  QImage image(width, height, QImage::Format_RGB32);
  // Blue is not one of the frame colours, so a pixel that is still blue was never painted.
  image.fill(QColor(0, 0, 255));
  {
    // The painter lives in its own block so that it has finished with the image before the pixels
    // are read.
    QPainter painter(&image);
    draw(painter);
  }
  Picture picture;
  for (int y = 0; y < height; ++y) {
    std::string row;
    for (int x = 0; x < width; ++x) row += Letter(image.pixel(x, y));
    picture.push_back(row);
  }
  return picture;
}

// The box is given as left, top, width, height: {1, 1, 6, 5} covers columns 1 to 6 and rows 1 to
// 5, which leaves an untouched border of one pixel in an 8 by 7 image.
Picture Raised(int width, int height, Box box, bool fill, int frameWidth) {
  return Draw(width, height, [&](QPainter& p) { DrawRaisedFrame(p, box, fill, frameWidth); });
}

Picture Sunken(int width, int height, Box box, bool fill, int frameWidth) {
  return Draw(width, height, [&](QPainter& p) { DrawSunkenFrame(p, box, fill, frameWidth); });
}

TEST(FrameColours, TableHoldsTheFiveColours) {
  const ColourTable& table = Colours();
  EXPECT_EQ(table.face, QColor(192, 192, 192));
  EXPECT_EQ(table.raisedHighlight, QColor(255, 255, 255));
  EXPECT_EQ(table.raisedShadow, QColor(127, 0, 0));
  EXPECT_EQ(table.sunkenShadow, QColor(127, 127, 127));
  EXPECT_EQ(table.sunkenHighlight, QColor(255, 255, 255));
}

// The highlight owns both disputed corners: the top right pixel (6, 1) and the bottom left pixel
// (1, 5) are white, and the shadow starts beside them.
TEST(FrameRaised, FilledOnePixelFrameLeftEdgeRunsPastTheBottom) {
  // clang-format off
  const Picture expected{
      "........",
      ".WWWWWW.",
      ".WggggR.",
      ".WggggR.",
      ".WggggR.",
      ".WRRRRR.",
      "........",
  };
  // clang-format on
  EXPECT_EQ(Raised(8, 7, {1, 1, 6, 5}, true, 1), expected);
}

// The second ring repeats the first one pixel further in, corners included; the 3 by 2 pixels
// inside keep the background.
TEST(FrameRaised, TwoPixelFrameWithoutFillLeavesTheInside) {
  // clang-format off
  const Picture expected{
      ".........",
      ".WWWWWWW.",
      ".WWWWWWR.",
      ".WW...RR.",
      ".WW...RR.",
      ".WWRRRRR.",
      ".WRRRRRR.",
      ".........",
  };
  // clang-format on
  EXPECT_EQ(Raised(9, 8, {1, 1, 7, 6}, false, 2), expected);
}

TEST(FrameRaised, FillIsShrunkByWidthLessOne) {
  // clang-format off
  const Picture expected{
      ".........",
      ".WWWWWWW.",
      ".WWWWWWR.",
      ".WWgggRR.",
      ".WWgggRR.",
      ".WWRRRRR.",
      ".WRRRRRR.",
      ".........",
  };
  // clang-format on
  EXPECT_EQ(Raised(9, 8, {1, 1, 7, 6}, true, 2), expected);
}

// Unlike in the raised frame, the bottom left pixel (1, 5) belongs to the bottom edge, so the left
// shadow stops a row earlier.
TEST(FrameSunken, BottomEdgeRunsPastTheLeftEdge) {
  // clang-format off
  const Picture expected{
      "........",
      ".DDDDDD.",
      ".DggggW.",
      ".DggggW.",
      ".DggggW.",
      ".WWWWWW.",
      "........",
  };
  // clang-format on
  EXPECT_EQ(Sunken(8, 7, {1, 1, 6, 5}, true, 1), expected);
}

TEST(FrameSunken, TwoPixelFrame) {
  // clang-format off
  const Picture expected{
      ".........",
      ".DDDDDDD.",
      ".DDDDDDW.",
      ".DD...WW.",
      ".DD...WW.",
      ".DWWWWWW.",
      ".WWWWWWW.",
      ".........",
  };
  // clang-format on
  EXPECT_EQ(Sunken(9, 8, {1, 1, 7, 6}, false, 2), expected);
}

}  // namespace
}  // namespace litdex::ui
