#pragma once
// The templates of the printing dialogs, with the ids of their controls.

#include "ui/dialog_template.h"

namespace litdex {

extern const ui::DialogTemplate kAbortDiagTemplate;     // "ABORTDIAG"
extern const ui::DialogTemplate kPrinterSetupTemplate;  // "PRINTERSETUP"

namespace abortdiag {
inline constexpr int kCancelPrinting = 310;
}

namespace printersetup {
inline constexpr int kLabel = 999;
inline constexpr int kPrinters = 305;
inline constexpr int kOk = 301;
inline constexpr int kCancel = 302;
inline constexpr int kSetup = 303;
inline constexpr int kControl = 304;
}  // namespace printersetup

}  // namespace litdex
