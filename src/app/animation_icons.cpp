/*
 * Paints the icon frames with QPainter, a fixed book plus a mark whose place depends on the frame
 * number, and keeps them in one list that is built at the first call and shared by later ones.
 * QPixmap needs a QGuiApplication, so that first call must come after one exists.
 */
#include "app/animation_icons.h"

#include <QPainter>
#include <QPixmap>
#include <cmath>
#include <numbers>

namespace litdex {
namespace {

QIcon DrawFrame(int frame) {
  constexpr int kSize = 64;
  QPixmap pixmap(kSize, kSize);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // The book: two pages on a dark blue cover.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(20, 40, 120));
  p.drawRoundedRect(QRectF(6, 14, 52, 40), 4, 4);
  p.setBrush(QColor(250, 248, 235));
  p.drawRect(QRectF(10, 17, 21, 33));
  p.drawRect(QRectF(33, 17, 21, 33));
  p.setPen(QPen(QColor(150, 150, 150), 1.5));
  for (int line = 0; line < 5; ++line) {
    const double y = 23 + line * 5.5;
    p.drawLine(QPointF(13, y), QPointF(28, y));
    p.drawLine(QPointF(36, y), QPointF(51, y));
  }
  // The mark that travels round the book, one step per frame.
  const double angle = 2 * std::numbers::pi * frame / kAnimationFrames - std::numbers::pi / 2;
  // Frame 0 gives -90 degrees and so the point (32, 10), at the top; each frame adds 24 degrees,
  // clockwise because y grows downwards.
  const QPointF centre(32 + 24 * std::cos(angle), 34 + 24 * std::sin(angle));
  p.setPen(QPen(QColor(120, 60, 0), 1));
  p.setBrush(QColor(240, 180, 20));
  p.drawEllipse(centre, 6, 6);
  p.end();
  return QIcon(pixmap);
}

}  // namespace

const std::vector<QIcon>& AnimationIcons() {
  static const std::vector<QIcon> icons = [] {
    std::vector<QIcon> frames;
    for (int i = 0; i < kAnimationFrames; ++i) frames.push_back(DrawFrame(i));
    return frames;
  }();
  return icons;
}

}  // namespace litdex
