#pragma once
// The font of the dialogs' edit controls, built from the four font values of the settings.

#include <QFont>
#include <initializer_list>

#include "data/settings.h"

namespace litdex {

namespace ui {
class Dialog;
}

// The font a logical font description of these values gives: the height in pixels (a character
// height), the weight, and a face the system picks for the family.
QFont BuildDialogEditFont(const Settings& settings);

// Gives the program's edit font (App().dialogEditFont) to the controls.
void ApplyDialogEditFont(ui::Dialog& dialog, std::initializer_list<int> ids);

}  // namespace litdex
