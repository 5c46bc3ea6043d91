/*
 * Gives a test its own Windows directory with a win.ini, and print routines whose device appends
 * its output to lines. The previous directory and print host are saved before they are replaced,
 * and the destructor puts them back.
 */
#include "gui_support/recorded_printer.h"

#include "app/app_state.h"
#include "print/print_abort_dialog.h"
#include "ui/printer_device.h"

namespace litdex::testing {

RecordedPrinter::RecordedPrinter(bool withPrinter)
    : previousWindowsDirectory_(App().windowsDirectory), previousHost_(CurrentPrintHost()) {
  App().windowsDirectory = windows_.Path();
  WriteBytes(windows_.File("win.ini"),
             withPrinter ? "[windows]\r\ndevice=Recorder,rec,FILE:\r\n[devices]\r\n"
                           "Recorder=rec,FILE:\r\nPDF=pdf,FILE:\r\n"
                         : "[devices]\r\nPDF=pdf,FILE:\r\n");
  SetPrintRoutines({[] { return SystemPrinters{}; },
                    [this](const PrinterEntry& printer) -> std::unique_ptr<PrintDevice> {
                      // An entry without a device name gets no device.
                      if (printer.device.empty()) return nullptr;
                      return std::make_unique<ui::RecordingPrintDevice>(
                          [this](const std::string& line) { lines.push_back(line); });
                    },
                    [](const PrinterEntry&, const std::string&) { return std::nullopt; }});
  InstallPrintHost();
}

RecordedPrinter::~RecordedPrinter() {
  // The device factory captures this, so the routines are replaced before the members go away.
  SetPrintRoutines({});
  SetPrintHost(previousHost_);
  App().windowsDirectory = previousWindowsDirectory_;
}

}  // namespace litdex::testing
