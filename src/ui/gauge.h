#pragma once
// Drawing one progress gauge: the outline, the sunken free part and the raised filled part.

class QPainter;

namespace litdex::ui {

struct GaugeState {
  int minimum = 0;
  int maximum = 100;
  int position = 0;
};

// Draws a gauge of width × height with its top-left corner at (0, 0). The last gauge of a
// dialog has a bar 3 pixels deep, the others 2.
void DrawGauge(QPainter& painter, int width, int height, const GaugeState& gauge, bool last);

}  // namespace litdex::ui
