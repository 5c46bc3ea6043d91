#pragma once
// "PRINTERSETUP": the user picks the default printer from WIN.INI's [devices], opens its own
// settings, or starts the system's printer settings.

#include "ui/dialog.h"

namespace litdex {

class PrinterSetupDialog : public ui::Dialog {
 public:
  explicit PrinterSetupDialog(ui::Window* parent);

 protected:
  void SetupWindow() override;

 private:
  void Ok();
  void Setup();
  void Control();
  void Cancel();
  // The selected printer's name; false when no line is selected.
  bool SelectedPrinter(std::string& name);
};

// Runs the dialog; 1 when a printer was made the default, else 2.
int RunPrinterSetupDialog(ui::Window* parent);

}  // namespace litdex
