/*
 * Connects the line printer to Qt and to WIN.INI. InstallPrintHost registers one host, and
 * StartPrintJob then asks it in turn for the default printer, a device and the abort dialog.
 * Devices, the printer list and page setup are reached through one shared table of routines, so a
 * replaced routine takes effect wherever printing uses it. The dialog does not end a job itself:
 * it sets the job's abort flag, which the line printer checks before it draws or ejects a page,
 * and the line printer closes the dialog when the job is over.
 */
#include "print/print_abort_dialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

#include "app/app_state.h"
#include "app/file_name_dialogs.h"
#include "data/io.h"
#include "data/messages.h"
#include "data/paths.h"
#include "data/text_codec.h"
#include "resources/print_templates.h"
#include "ui/printer_device.h"
#include "ui/pump.h"
#include "ui/window.h"

namespace litdex {
namespace {

constexpr const char* kWinIniName = "win.ini";
constexpr int kFileExists = 19;
constexpr int kWarningCaption = 23;
// An upper limit, not a fixed delay: the wait for the abort dialog ends as soon as the dialog
// reports or is no longer open, and after ten seconds the job goes on regardless.
constexpr int kShowWaitMilliseconds = 10000;

std::string Bytes(const QString& text) { return Utf8ToWindows1252(text.toStdString()); }
QString Text(const std::string& bytes) { return QString::fromStdString(Windows1252ToUtf8(bytes)); }

SystemPrinters QtSystemPrinters() {
  SystemPrinters printers;
  for (const QString& name : QPrinterInfo::availablePrinterNames()) {
    std::string bytes;
    // A name without a Windows-1252 form could not be found again from WIN.INI.
    if (Utf8ToWindows1252(name.toStdString(), bytes)) printers.names.push_back(bytes);
  }
  printers.defaultName = Bytes(QPrinterInfo::defaultPrinterName());
  return printers;
}

// Gives nullptr when no window named MAIN is open; the abort dialog is then made without a parent.
ui::Window* MainWindow() {
  for (ui::Window* window : ui::OpenWindows()) {
    if (window->Name() == "MAIN") return window;
  }
  return nullptr;
}

// The PDF file's name, asked with the STOREFILE dialog; an existing file is replaced only when
// the user agrees.
std::optional<std::string> AskPdfFileName() {
  // A reference into the program's shared state. The PDF mode is set just before each run of the
  // dialog and put back right after it, so neither the question about replacing a file nor the
  // caller sees it.
  int& mode = App().fileDialogMode;
  const int previous = mode;
  std::optional<std::string> name;
  // Answering No to the replacement leaves the name unset, so the dialog comes up again with
  // "*.pdf"; cancelling the dialog is the way out without a name.
  while (!name) {
    std::string buffer = "*.pdf";
    mode = kStorePdfFile;
    const int result = RunStoreFileDialog(ui::TopWindow(), buffer);
    mode = previous;
    if (result != 1) return std::nullopt;
    if (!io::Exists(buffer)) {
      name = buffer;
    } else {
      Beep();
      if (MessageBox(MessageText(kFileExists), MessageText(kWarningCaption),
                     kMbYesNo | kMbIconQuestion) == kIdYes) {
        name = buffer;
      }
    }
  }
  return name;
}

std::string PageSettings(const PrinterEntry& printer) {
  return OpenWinIni().Read(PageSettingsSection(printer), kPageSettingsEntry);
}

bool IsDriver(const PrinterEntry& printer, const char* driver) {
  return EqualsIgnoringCase(printer.driver, driver);
}

// Picks the target by driver. Without a default printer the entry is ",,", whose three parts are
// empty: no driver matches, nullptr comes back, and StartPrintJob reports that the printer could
// not be initialized.
std::unique_ptr<PrintDevice> QtDevice(const PrinterEntry& printer) {
  std::unique_ptr<ui::PrintTarget> target;
  if (IsDriver(printer, kPdfDriver)) {
    target = ui::PdfTarget(AskPdfFileName, PageSettings(printer));
  } else if (IsDriver(printer, kCupsDriver) && !printer.device.empty()) {
    target = ui::CupsTarget(Text(printer.device), PageSettings(printer));
  }
  if (!target) return nullptr;
  return std::make_unique<ui::QtPrintDevice>(std::move(target));
}

std::optional<std::string> QtPageSetup(const PrinterEntry& printer, const std::string& settings) {
  QPrinter qprinter(QPrinter::HighResolution);
  // The dialog shows the layout the printer's jobs are printed with.
  if (IsDriver(printer, kPdfDriver)) {
    qprinter.setOutputFormat(QPrinter::PdfFormat);
    qprinter.setPageLayout(ui::PdfPageLayout(settings));
  } else {
    qprinter.setPrinterName(Text(printer.device));
    QPageLayout layout = qprinter.pageLayout();
    // When ApplyPageSettings returns false, the printer's own layout stays and is what the dialog
    // shows.
    if (ui::ApplyPageSettings(settings, layout)) qprinter.setPageLayout(layout);
  }
  // Taken from the printer before the dialog can change it, and not from the settings given, so
  // that both texts compared at the end are written by the same function.
  const std::string shown = ui::PageSettingsText(qprinter.pageLayout());
  QWidget* focus = QApplication::focusWidget();
  QPageSetupDialog dialog(&qprinter, focus ? focus->window() : nullptr);
  dialog.setWindowTitle(Text(printer.device));
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const std::string chosen = ui::PageSettingsText(qprinter.pageLayout());
  // Unchanged, the settings stay as they were: a printer without settings of its own keeps
  // following its defaults.
  return chosen == shown ? settings : chosen;
}

// The one table of routines, filled with the Qt defaults on first use.
PrintRoutines& Routines() {
  static PrintRoutines routines{QtSystemPrinters, QtDevice, QtPageSetup};
  return routines;
}

class DesktopPrintHost : public PrintHost {
 public:
  std::optional<std::string> DefaultPrinter() override { return DefaultPrinterEntry(OpenWinIni()); }

  std::unique_ptr<PrintDevice> CreateDevice(const std::string& device, const std::string& driver,
                                            const std::string& port) override {
    return Routines().createDevice({device, driver, port});
  }

  // Runs after the device is made and before the document starts. Stopping the job during the wait
  // is not lost: StartPrintJob clears the abort flag before it calls this, so the first line drawn
  // finds the flag set and drops the document.
  bool OpenAbortDialog() override {
    dialog_ = std::make_unique<PrintAbortDialog>(MainWindow());
    // The other windows wait while a job runs: a second job cannot start inside this one.
    dialog_->Widget()->setWindowModality(Qt::ApplicationModal);
    dialog_->Show();
    // On the screen before the job goes on, so that the user sees it from the start.
    QElapsedTimer waited;
    waited.start();
    while (dialog_->IsOpen() && !dialog_->IsReported() &&
           waited.elapsed() < kShowWaitMilliseconds) {
      // Each pass is given 10 ms, so that the conditions of the loop are checked again in between.
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
  }

  void CloseAbortDialog() override {
    if (!dialog_) return;
    dialog_->Dismiss();
    dialog_.reset();
  }

  void PumpMessages() override { ui::PumpMessages(); }

 private:
  std::unique_ptr<PrintAbortDialog> dialog_;
};

}  // namespace

PrintAbortDialog::PrintAbortDialog(ui::Window* parent) : Dialog(parent, kAbortDiagTemplate) {}

void PrintAbortDialog::SetupWindow() { FocusItem(abortdiag::kCancelPrinting); }

// The id is not looked at: a click on any item stops the job. The dialog stays up until the line
// printer has noticed the flag and calls CloseAbortDialog.
void PrintAbortDialog::Command(int, ui::Notification code) {
  if (code == ui::Notification::kClicked) AbortPrintJob();
}

void PrintAbortDialog::CloseRequested() { AbortPrintJob(); }

// Replaces the whole table: a call that sets only createDevice also puts the other two back to
// Qt's.
void SetPrintRoutines(PrintRoutines routines) {
  PrintRoutines& current = Routines();
  current.systemPrinters = routines.systemPrinters ? routines.systemPrinters : QtSystemPrinters;
  current.createDevice = routines.createDevice ? routines.createDevice : QtDevice;
  current.printerSettings = routines.printerSettings ? routines.printerSettings : QtPageSetup;
}

const PrintRoutines& CurrentPrintRoutines() { return Routines(); }

void InstallPrintHost() {
  // Static because SetPrintHost keeps only the pointer, which later jobs still use.
  static DesktopPrintHost host;
  SetPrintHost(&host);
}

Profile OpenWinIni() {
  // The directory and the file name are joined without a separator, so windowsDirectory has to end
  // with one.
  Profile winIni(ResolveName(App().windowsDirectory + kWinIniName));
  // Without a writable WIN.INI the printers found are still used for this time.
  UpdatePrinterProfile(winIni, Routines().systemPrinters());
  io::TakeError();
  return winIni;
}

std::string PageSettingsSection(const PrinterEntry& printer) {
  // For the PDF device with port "FILE:" the section is [PDF,FILE:]. The port is part of the key,
  // so the same name on another port has settings of its own.
  return printer.device + "," + printer.port;
}

}  // namespace litdex
