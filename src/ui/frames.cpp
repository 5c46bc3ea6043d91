#include "ui/frames.h"

#include <QPainter>
#include <algorithm>

namespace litdex::ui {
namespace {

ColourTable& Table() {
  static ColourTable table{Qt::black, Qt::black, Qt::black, Qt::black, Qt::black};
  return table;
}

const QColor kLightGrey(192, 192, 192);

// A pen line along one axis: it draws its start point and leaves out its end point.
void Line(QPainter& painter, int x0, int y0, int x1, int y1, const QColor& colour) {
  if (y0 == y1) {
    if (x1 == x0) return;
    const int from = x1 > x0 ? x0 : x1 + 1;
    painter.fillRect(from, y0, std::abs(x1 - x0), 1, colour);
  } else {
    const int from = y1 > y0 ? y0 : y1 + 1;
    painter.fillRect(x0, from, 1, std::abs(y1 - y0), colour);
  }
}

Box Shrunk(Box box, int by) {
  return {box.left + by, box.top + by, box.right - by, box.bottom - by};
}

// Each edge gets its own pen: the first colour from the top-right corner along the top and down
// the left edge, the second from below the top-right corner down the right edge and along the
// bottom. A raised frame's left edge runs one pixel past the bottom; a sunken frame's bottom
// edge runs one pixel past the left edge.
void DrawFrame(QPainter& painter, Box box, bool fill, int width, const QColor& first,
               const QColor& second, bool raised) {
  if (fill) {
    const Box inner = Shrunk(box, width - 1);
    painter.fillRect(inner.left, inner.top, inner.right - inner.left, inner.bottom - inner.top,
                     kLightGrey);
  }
  for (int k = 0; k < width; ++k) {
    const Box b = Shrunk(box, k);
    Line(painter, b.right, b.top, b.left, b.top, first);
    Line(painter, b.left, b.top, b.left, raised ? b.bottom + 1 : b.bottom, first);
    Line(painter, b.right, b.top + 1, b.right, b.bottom, second);
    Line(painter, b.right, b.bottom, raised ? b.left : b.left - 1, b.bottom, second);
  }
}

}  // namespace

void SetColourTable() {
  Table() = {QColor(192, 192, 192), QColor(255, 255, 255), QColor(127, 0, 0), QColor(127, 127, 127),
             QColor(255, 255, 255)};
}

const ColourTable& Colours() { return Table(); }

void DrawRaisedFrame(QPainter& painter, Box box, bool fill, int width) {
  DrawFrame(painter, box, fill, width, Colours().raisedHighlight, Colours().raisedShadow, true);
}

void DrawSunkenFrame(QPainter& painter, Box box, bool fill, int width) {
  DrawFrame(painter, box, fill, width, Colours().sunkenShadow, Colours().sunkenHighlight, false);
}

}  // namespace litdex::ui
