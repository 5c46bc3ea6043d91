/*
 * Fixes the layouts of the two printing dialogs as constant tables. The header must stay included
 * here, because its extern declarations give these const objects external linkage.
 */
#include "resources/print_templates.h"

namespace litdex {

using namespace ui;  // NOLINT: template tables read best with the short helper names

const DialogTemplate kAbortDiagTemplate{
    "ABORTDIAG",
    "Printing",
    {40, 40, 136, 40},
    {
        BitmapButton(66, {8, 8, 24, 24}),
        PushButton(abortdiag::kCancelPrinting, "&Cancel printing", {42, 13, 86, 14}, kDefault),
    },
    "bordlg",
};

// Ok and Cancel have ids 301 and 302, not the 1 and 2 common in other dialogs, so a handler must
// test for the printersetup constants.
const DialogTemplate kPrinterSetupTemplate{
    "PRINTERSETUP",
    "Printer Setup",
    {0, 0, 206, 112},
    {
        StaticText(printersetup::kLabel, "Available Printers :", {8, 6, 136, 10}),
        ListBox(printersetup::kPrinters, {8, 18, 136, 88}, kSorted),
        DefaultButton(printersetup::kOk, "&Ok", {152, 18, 48, 14}),
        PushButton(printersetup::kCancel, "&Cancel", {152, 36, 48, 14}),
        PushButton(printersetup::kSetup, "&Setup...", {152, 54, 48, 14}),
        PushButton(printersetup::kControl, "Con&trol...", {152, 72, 48, 14}),
    },
    "bordlg",
};

}  // namespace litdex
