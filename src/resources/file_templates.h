#pragma once
// The templates of the two file-name dialogs.

#include "ui/dialog_template.h"

namespace litdex {

extern const ui::DialogTemplate kOpenFileTemplate;   // "OPENFILE": name an existing file
extern const ui::DialogTemplate kStoreFileTemplate;  // "STOREFILE": name a file to write

}  // namespace litdex
