#include "ui/character_width.h"

#include <QFont>
#include <QFontMetricsF>

namespace litdex::ui {

qreal CharacterWidth(const QFont& font, const QPaintDevice* device) {
  const QFontMetricsF metrics = device ? QFontMetricsF(font, device) : QFontMetricsF(font);
  // Told by its letters, not by what it says of itself: a fixed-pitch font with a few signs of
  // other widths may not call itself one.
  const qreal advance = metrics.horizontalAdvance(u'0');
  if (metrics.horizontalAdvance(u'i') == advance && metrics.horizontalAdvance(u'W') == advance) {
    return advance;
  }
  return metrics.averageCharWidth();
}

}  // namespace litdex::ui
