#pragma once
// The desktop side of printing: the dialog that stops a job, the host the line printer runs
// on (WIN.INI in the Windows directory, the devices, the pump), and the routines through which
// tests and the scenario runner put a recording printer in place of the real ones.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "data/profile.h"
#include "print/print_device.h"
#include "print/printer_profile.h"
#include "ui/dialog.h"

namespace litdex {

// "ABORTDIAG": shown while a job runs. Its button, Enter, Escape and its window's Close all
// tell the job to stop.
class PrintAbortDialog : public ui::Dialog {
 public:
  explicit PrintAbortDialog(ui::Window* parent);
  // The job has ended: the dialog goes.
  void Dismiss() { Finish(0); }

 protected:
  void SetupWindow() override;
  void Command(int id, ui::Notification code) override;
  void CloseRequested() override;
};

struct PrintRoutines {
  // The printers the system has; by default the ones Qt reports.
  std::function<SystemPrinters()> systemPrinters;
  // The device of a WIN.INI printer; nullptr when there is none. By default Qt's: a CUPS queue,
  // or for the "pdf" driver a PDF file whose name the STOREFILE dialog asks for.
  std::function<std::unique_ptr<PrintDevice>(const PrinterEntry& printer)> createDevice;
  // A printer's own settings (its page setup), given and returned as WIN.INI page settings;
  // nullopt when the user cancelled, the given text when nothing was changed. By default Qt's
  // page setup dialog, showing the layout the printer's jobs use.
  std::function<std::optional<std::string>(const PrinterEntry& printer,
                                           const std::string& pageSettings)>
      printerSettings;
};
// Empty members bring back the defaults.
void SetPrintRoutines(PrintRoutines routines);
const PrintRoutines& CurrentPrintRoutines();

// Makes the line printer print through the desktop: call once the application exists.
void InstallPrintHost();

// WIN.INI in the Windows directory, its [devices] brought up to date with the system's printers
// (and [windows] device= set on the first use).
Profile OpenWinIni();

// The WIN.INI section and entry that keep a printer's page settings.
std::string PageSettingsSection(const PrinterEntry& printer);
inline constexpr const char* kPageSettingsEntry = "page";

}  // namespace litdex
