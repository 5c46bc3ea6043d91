#pragma once
// The reference list of the records selected in the record manager (or the search result view),
// in the chosen citation style: to the clipboard (plain text and HTML), to a file in any of the
// formats (the "CITESAVE" file dialog names it) or to the printer. These are the lines of the
// context menu of the dialog's record list, with "Citation style..." to choose the style; with
// "none" chosen the three are off.

#include <functional>
#include <vector>

#include "data/record.h"
#include "ui/dialog.h"

namespace litdex {

namespace ui {
class ProgressDialog;
}

// Reads the selected records (with the dialog's gauge) and hands them to `use`; calls nothing
// when a read failed (which it has reported).
using SelectedRecords =
    std::function<void(const std::function<void(const std::vector<LitRecord>&)>& use)>;

// The menu's lines, for a dialog with `selected` lines selected.
std::vector<ui::MenuItem> ReferenceListMenu(ui::ProgressDialog& dialog, size_t selected,
                                            SelectedRecords records);

}  // namespace litdex
