/*
 * Lets the user choose the default printer and edit a printer's page settings, both kept in
 * WIN.INI. Each action opens the profile anew through OpenWinIni, which first adds the system's
 * printers, so nothing is held between clicks. OK stores the selected printer as the default and
 * ends the dialog, while page settings are stored at once and stay even if the dialog is then
 * cancelled.
 */
#include "print/printer_setup_dialog.h"

#include <algorithm>

#include "data/io.h"
#include "data/messages.h"
#include "data/paths.h"
#include "print/print_abort_dialog.h"
#include "print/printer_profile.h"
#include "resources/print_templates.h"
#include "ui/routines.h"

namespace litdex {
namespace {

using namespace printersetup;

constexpr int kErrorCaption = 160;
constexpr int kNoPrinterSelected = 162;
constexpr const char* kDevices = "devices";

// Names and entries are taken whole however long they are: a cut name would name another
// printer, or none, as the default of every program.
std::string DeviceEntry(const Profile& winIni, const std::string& name) {
  // Holds only driver and port, such as "pdf,FILE:" for PDF; callers put the name and a comma in
  // front to get the full form SplitPrinterEntry takes apart.
  return winIni.Read(kDevices, name);
}

}  // namespace

PrinterSetupDialog::PrinterSetupDialog(ui::Window* parent) : Dialog(parent, kPrinterSetupTemplate) {
  OnClicked(kOk, &PrinterSetupDialog::Ok);
  OnClicked(kSetup, &PrinterSetupDialog::Setup);
  OnClicked(kControl, &PrinterSetupDialog::Control);
  OnClicked(kCancel, &PrinterSetupDialog::Cancel);
}

void PrinterSetupDialog::SetupWindow() {
  const Profile winIni = OpenWinIni();
  ui::ListControl list = List(kPrinters);
  for (const std::string& name : InstalledPrinters(winIni)) list.Add(name);
  const std::optional<std::string> device = DefaultPrinterEntry(winIni);
  // Without a default printer no line is selected here, and OK pressed without a choice reports
  // that no printer is selected.
  if (!device) return;
  const std::string name = SplitPrinterEntry(*device).device;
  if (name.empty()) return;
  for (int line = 0; line < list.Count(); ++line) {
    const std::string text = list.Text(line);
    if (EqualsIgnoringCase(std::string_view(text).substr(0, name.size()), name)) {
      list.Select(line);
      return;
    }
  }
}

bool PrinterSetupDialog::SelectedPrinter(std::string& name) {
  const int line = List(kPrinters).Selection();
  if (line < 0) return false;
  name = List(kPrinters).Text(line);
  return true;
}

void PrinterSetupDialog::Ok() {
  std::string name;
  if (!SelectedPrinter(name)) {
    ShowMessage(kNoPrinterSelected, kErrorCaption);
    EndDialog(ui::kCommandCancel);
    return;
  }
  Profile winIni = OpenWinIni();
  // Choosing PDF writes device=PDF,pdf,FILE: under [windows], the form DefaultPrinterEntry hands
  // to the next print job.
  if (!winIni.Write("windows", "device", name + "," + DeviceEntry(winIni, name))) {
    io::TakeError();
    // Said plainly: the old default printer stays.
    MessageBox("The default printer could not be stored in " + winIni.Path(),
               MessageText(kErrorCaption), kMbOk | kMbIconExclamation | kMbTaskModal);
    // Ends as a cancel, so the caller does not take the printer for the new default.
    EndDialog(ui::kCommandCancel);
    return;
  }
  EndDialog(ui::kCommandOk);
}

void PrinterSetupDialog::Setup() {
  std::string name;
  if (!SelectedPrinter(name)) return;
  Profile winIni = OpenWinIni();
  const PrinterEntry entry = SplitPrinterEntry(name + "," + DeviceEntry(winIni, name));
  // Only a printer the system knows has settings to show.
  const PrintRoutines& routines = CurrentPrintRoutines();
  if (EqualsIgnoringCase(entry.driver, kCupsDriver)) {
    const std::vector<std::string> known = routines.systemPrinters().names;
    // UpdatePrinterProfile adds entries, so [devices] can still list a queue the system no longer
    // reports; for such a one the button does nothing.
    if (std::find(known.begin(), known.end(), entry.device) == known.end()) return;
  } else if (!EqualsIgnoringCase(entry.driver, kPdfDriver)) {
    return;
  }
  const std::string section = PageSettingsSection(entry);
  const std::string stored = winIni.Read(section, kPageSettingsEntry);
  const std::optional<std::string> chosen = routines.printerSettings(entry, stored);
  // Cancelling gives nullopt and an unchanged layout gives the stored text back; neither writes,
  // so a printer without settings does not get a section just by being looked at.
  if (chosen && *chosen != stored) winIni.Write(section, kPageSettingsEntry, *chosen);
  io::TakeError();
}

void PrinterSetupDialog::Cancel() { EndDialog(ui::kCommandCancel); }

void PrinterSetupDialog::Control() { ui::StartProgram("CONTROL.EXE"); }

int RunPrinterSetupDialog(ui::Window* parent) { return PrinterSetupDialog(parent).Execute(); }

}  // namespace litdex
