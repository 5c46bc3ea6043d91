/*
 * Paints the outline first, then the free part, then the filled bar, which overlaps the start of
 * the free part. At the minimum there is no bar, and at the maximum no free part.
 */
#include "ui/gauge.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/frames.h"

namespace litdex::ui {

void DrawGauge(QPainter& painter, int width, int height, const GaugeState& gauge, bool last) {
  const QColor& face = Colours().face;
  // Outline: a one-pixel rectangle (0, 0, W, H) without fill.
  painter.fillRect(0, 0, width, 1, face);
  painter.fillRect(0, height - 1, width, 1, face);
  painter.fillRect(0, 0, 1, height, face);
  painter.fillRect(width - 1, 0, 1, height, face);

  Box free{1, 1, width, height};
  Box filled{1, 1, width - 2, height - 1};
  if (gauge.position != gauge.minimum) {
    const double share =
        static_cast<double>(gauge.position - gauge.minimum) / (gauge.maximum - gauge.minimum);
    // Halfway in a gauge 102 wide, trunc(0.5 * 101) is 50, so the free part starts at 51 and the
    // bar's right edge is 52. The cap at width - 2 keeps the bar inside the outline.
    free.left += static_cast<int>(std::trunc(share * (free.right - free.left)));
    filled.right = std::min(free.left + 1, width - 2);
  }
  if (gauge.position != gauge.maximum) {
    painter.fillRect(free.left, free.top, free.right - free.left, free.bottom - free.top, face);
    free.right -= 2;
    free.bottom -= 2;
    free = {free.left + 2, free.top + 2, free.right - 2, free.bottom - 2};
    DrawSunkenFrame(painter, free, true, 1);
  }
  if (gauge.position != gauge.minimum) DrawRaisedFrame(painter, filled, true, last ? 3 : 2);
}

}  // namespace litdex::ui
