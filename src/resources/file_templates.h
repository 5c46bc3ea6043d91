#pragma once
// The templates of the two file-name dialogs.

#include "ui/dialog_template.h"

namespace litdex {

extern const ui::DialogTemplate kOpenFileTemplate;   // "OPENFILE": name an existing file
extern const ui::DialogTemplate kStoreFileTemplate;  // "STOREFILE": name a file to write
// The ASCII editor's: "FILEOPEN" a text file to open, "FILESAVE" the name to save a text as.
extern const ui::DialogTemplate kTextOpenTemplate;
extern const ui::DialogTemplate kTextSaveTemplate;

}  // namespace litdex
