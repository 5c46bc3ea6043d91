#pragma once
// The process-wide colour table and the 3-D frames the gauge is drawn with.

#include <QColor>

class QPainter;

namespace litdex::ui {

// A rectangle by its edges. A frame's lines run on the edges themselves (left..right and
// top..bottom inclusive); a fill, like every filled rectangle, leaves out right and bottom.
struct Box {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

struct ColourTable {
  QColor face;
  QColor raisedHighlight;
  QColor raisedShadow;
  QColor sunkenShadow;
  QColor sunkenHighlight;
};

// Sets the table once, at program entry; until then every colour is black.
void SetColourTable();
const ColourTable& Colours();

// The fill is always light grey 192, 192, 192, whatever the table holds.
void DrawRaisedFrame(QPainter& painter, Box box, bool fill, int width);
void DrawSunkenFrame(QPainter& painter, Box box, bool fill, int width);

}  // namespace litdex::ui
