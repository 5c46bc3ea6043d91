#pragma once
// The width of one character column of a font, on the screen or on a printer.

#include <QtGlobal>

class QFont;
class QPaintDevice;

namespace litdex::ui {

// For a fixed-pitch font (one whose letters all take the same room) the real advance of its
// characters, which lines up with the text; the average character width a font reports can be
// wider or narrower than that (by 8% in one such font, or by the hinting on the screen). For any
// other font, that average width. `device` is the screen when null.
qreal CharacterWidth(const QFont& font, const QPaintDevice* device = nullptr);

}  // namespace litdex::ui
