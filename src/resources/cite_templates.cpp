/*
 * Lays out two dialogs as constant tables: one written out here, the other built around the shared
 * file dialog controls.
 */
#include "resources/cite_templates.h"

#include "resources/file_templates.h"

namespace litdex {

using namespace ui;         // NOLINT: template tables read best with the short helper names
using namespace citestyle;  // NOLINT

// Ids 1 and 2 are plain numbers, as citestyle:: names just the other controls; kState starts
// empty.
const DialogTemplate kCitationStyleTemplate{
    "CITESTYLE",
    "Citation style",
    {0, 0, 380, 214},
    {
        StaticText(-1, "&Find:", {6, 8, 30, 10}),
        Edit(kFind, {38, 6, 272, 12}, 50),
        ListBox(kStyles, {6, 22, 304, 134}),
        StaticText(-1, "&Language:", {6, 164, 40, 10}),
        ComboBox(kLocale, {48, 162, 80, 120}),
        StaticText(kState, "", {6, 180, 368, 28}),
        DefaultButton(1, "&Ok", {318, 22, 56, 14}),
        PushButton(2, "&Cancel", {318, 40, 56, 14}),
        PushButton(kHelp, "&Help", {318, 58, 56, 14}),
    },
    "bordlg",
};

// FileDialogControls lays its controls out for 250 x 145 units, so this size must match.
const DialogTemplate kReferenceSaveTemplate{
    "CITESAVE", "Save reference list as", {0, 0, 250, 145}, FileDialogControls("&Ok"), "bordlg",
};

}  // namespace litdex
