#pragma once
// The templates of the two file-name dialogs.

#include <vector>

#include "ui/dialog_template.h"

namespace litdex {

extern const ui::DialogTemplate kOpenFileTemplate;   // "OPENFILE": name an existing file
extern const ui::DialogTemplate kStoreFileTemplate;  // "STOREFILE": name a file to write
// The ASCII editor's: "FILEOPEN" a text file to open, "FILESAVE" the name to save a text as.
extern const ui::DialogTemplate kTextOpenTemplate;
extern const ui::DialogTemplate kTextSaveTemplate;

// The controls of a file dialog: name field, directory, file and directory lists, the accept
// button (1) with its text, "&Cancel" (2) and "&Help" (905), in 250 x 145 dialog units.
std::vector<ui::ControlTemplate> FileDialogControls(const char* okText);

}  // namespace litdex
