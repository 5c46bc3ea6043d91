// Drawing a gauge: which parts show at which position, checked on single pixels.

#include "ui/gauge.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace litdex::ui {
namespace {

const QColor kFace(192, 192, 192);
const QColor kWhite(255, 255, 255);
const QColor kRaisedShadow(127, 0, 0);
const QColor kSunkenShadow(127, 127, 127);

constexpr int kWidth = 40;
constexpr int kHeight = 8;

QImage Gauge(int position, bool last) {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(Qt::blue);
  QPainter painter(&image);
  DrawGauge(painter, kWidth, kHeight, {0, 100, position}, last);
  return image;
}

bool Shows(const QImage& image, const QColor& colour) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (QColor(image.pixel(x, y)) == colour) return true;
    }
  }
  return false;
}

TEST(GaugePaint, EmptyShowsOnlyOutlineAndSunkenFreePart) {
  const QImage image = Gauge(0, true);
  EXPECT_FALSE(Shows(image, kRaisedShadow));
  EXPECT_FALSE(Shows(image, Qt::blue));  // every pixel is drawn
  EXPECT_EQ(QColor(image.pixel(0, 0)), kFace);
  EXPECT_EQ(QColor(image.pixel(kWidth - 1, kHeight - 1)), kFace);
  // The groove: shadow above, highlight below, from x 3 to W - 4.
  EXPECT_EQ(QColor(image.pixel(3, 3)), kSunkenShadow);
  EXPECT_EQ(QColor(image.pixel(20, 3)), kSunkenShadow);
  EXPECT_EQ(QColor(image.pixel(20, 4)), kWhite);
  EXPECT_EQ(QColor(image.pixel(kWidth - 4, 4)), kWhite);
  EXPECT_EQ(QColor(image.pixel(kWidth - 3, 4)), kFace);
  EXPECT_EQ(QColor(image.pixel(20, 2)), kFace);
  EXPECT_EQ(QColor(image.pixel(20, 5)), kFace);
}

struct BarCase {
  bool last;
  int depth;  // rows of highlight at the top and of shadow at the bottom
};

class GaugeFull : public ::testing::TestWithParam<BarCase> {};

TEST_P(GaugeFull, ShowsOnlyTheRaisedBar) {
  const BarCase c = GetParam();
  const QImage image = Gauge(100, c.last);
  EXPECT_FALSE(Shows(image, kSunkenShadow));
  EXPECT_FALSE(Shows(image, Qt::blue));
  for (int y = 1; y < kHeight; ++y) {
    QColor expected = kFace;
    if (y <= c.depth) expected = kWhite;
    if (y >= kHeight - c.depth) expected = kRaisedShadow;
    EXPECT_EQ(QColor(image.pixel(20, y)), expected) << "row " << y;
  }
  // The bar ends at W - 2; the outline's right column stays.
  EXPECT_EQ(QColor(image.pixel(kWidth - 2, 4)), kRaisedShadow);
  EXPECT_EQ(QColor(image.pixel(kWidth - 1, 4)), kFace);
  EXPECT_EQ(QColor(image.pixel(1, 4)), kWhite);
}

INSTANTIATE_TEST_SUITE_P(Gauge, GaugeFull, ::testing::Values(BarCase{true, 3}, BarCase{false, 2}));

TEST(GaugePaint, PartlyFilledBarMeetsTheGroove) {
  // 40 %: the free part starts at 1 + trunc(0.4 * 39) = 16, the bar ends at 17.
  const QImage image = Gauge(40, true);
  EXPECT_EQ(QColor(image.pixel(17, 4)), kRaisedShadow);
  EXPECT_EQ(QColor(image.pixel(15, 4)), kRaisedShadow);  // the third shadow column
  EXPECT_EQ(QColor(image.pixel(14, 4)), kFace);
  EXPECT_EQ(QColor(image.pixel(18, 3)), kSunkenShadow);
  EXPECT_EQ(QColor(image.pixel(18, 4)), kWhite);
  EXPECT_EQ(QColor(image.pixel(kWidth - 4, 4)), kWhite);
  EXPECT_EQ(QColor(image.pixel(kWidth - 2, 4)), kFace);
}

}  // namespace
}  // namespace litdex::ui
