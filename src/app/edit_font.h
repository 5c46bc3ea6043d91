#pragma once
// The font of the dialogs' edit controls, built from the four font values of the settings.

#include <QFont>
#include <initializer_list>

#include "data/settings.h"

namespace litdex {

namespace ui {
class Dialog;
}

// The font that a logical font description of these values gives. It names no face: the system
// picks one for the family of the pitch-and-family byte and the character set. A negative height
// is a character height in pixels, a positive one a cell height, 0 the system's size; weight 0
// is the normal weight.
QFont BuildDialogEditFont(const Settings& settings);

// Gives the program's edit font (App().dialogEditFont) to the controls.
void ApplyDialogEditFont(ui::Dialog& dialog, std::initializer_list<int> ids);

}  // namespace litdex
