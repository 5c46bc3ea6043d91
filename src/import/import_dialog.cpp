/*
 * Runs the import command from the choice of a source to the start of the matching importer.
 * RunImportCommand shows the dialog, whose list row and check box are folded into one result code,
 * while the chosen path comes back through the string reference. The path is checked after the
 * dialog, because Ok ends it with an import code even when no file name was accepted. The code
 * then picks the datafile merge or the citation, MEDLINE or DSI importer.
 */
#include "import/import_dialog.h"

#include <QWidget>

#include "app/app_state.h"
#include "data/messages.h"
#include "import/citation_import_dialog.h"
#include "import/counter_dialog.h"
#include "import/import_checks.h"
#include "import/medline_import_dialog.h"
#include "resources/import_templates.h"
#include "ui/routines.h"

namespace litdex {
namespace {

struct FileType {
  const char* text;
  const char* mask;
  bool allRecordsOffered;
};

// The row number is the list selection, which Ok maps to a result code by its own case numbers, so
// rows and cases must be changed together: row 3, PubMed, is case 3 there.
constexpr FileType kFileTypes[] = {
    {"Litdex file", "*.lxf", true},
    {"DSI ASCII formatted", "*.txt", false},
    {"MEDLINE ASCII formatted", "*.doc", false},
    {"PubMed MEDLINE", "*.nbib", false},
    {"RIS", "*.ris", false},
    {"BibTeX", "*.bib", false},
};

void Repaint(ui::Window* window) {
  if (window && window->Widget()) window->Widget()->update();
}

}  // namespace

ImportDialog::ImportDialog(ui::Window* parent, std::string& path)
    : FileDialog(parent, kImportTemplate, path) {
  OnSelectionChanged(import::kFileType, &ImportDialog::FileTypeChanged);
  OnClicked(import::kHelp, &ImportDialog::Help);
}

void ImportDialog::SetupWindow() {
  FileDialog::SetupWindow();
  ui::ListControl types = List(import::kFileType);
  for (const FileType& type : kFileTypes) types.Add(type.text);
  types.Select(0);
  CheckItem(import::kAllRecords, false);
}

void ImportDialog::FileTypeChanged() {
  const int entry = List(import::kFileType).Selection();
  // A negative selection means no row is chosen and must not index the table.
  if (entry < 0) return;
  const FileType& type = kFileTypes[entry];
  // Cleared before the box is disabled, so that a tick does not stay behind where the user can no
  // longer remove it.
  if (!type.allRecordsOffered) CheckItem(import::kAllRecords, false);
  EnableItem(import::kAllRecords, type.allRecordsOffered);
  SetMask(type.mask);
}

void ImportDialog::Ok() {
  CanClose();  // a file name goes into the caller's path; a pattern or directory does not
  const bool all = IsItemChecked(import::kAllRecords);
  switch (List(import::kFileType).Selection()) {
    case 5:
      EndDialog(kImportBibtex);
      break;
    case 4:
      EndDialog(kImportRis);
      break;
    case 3:
      EndDialog(kImportPubmed);
      break;
    case 2:
      EndDialog(kImportMedline);
      break;
    case 1:
      EndDialog(all ? kImportDsiChecked : kImportDsi);
      break;
    // Row 0 and no selection at all both end as a datafile merge.
    default:
      EndDialog(all ? kImportAllRecords : kImportChooseRecords);
      break;
  }
}

void ImportDialog::Help() { ui::Help(ui::HelpCommand::kKeyword, "Import records"); }

bool RunImportCommand(ui::Window* mainWindow) {
  AppState& app = App();
  std::string path = app.datafile.Directory() + "*.lxf";
  const int code = ImportDialog(mainWindow, path).Execute();
  Repaint(mainWindow);
  if (code == ui::kCommandCancel) return false;
  // A mask or directory still in the path is refused here, as the dialog does not hold it back.
  if (!CheckSourceFound(path) || !CheckNotIntoItself(path, app.datafile.FullName())) return false;
  const bool merge = code == kImportAllRecords || code == kImportChooseRecords;
  bool all = code == kImportAllRecords || code == kImportDsiChecked;
  if (merge) {
    if (all && MessageBox("Are you sure you want\rto import all records?", MessageText(23),
                          kMbYesNo | kMbIconQuestion) != kIdYes) {
      // Answering No does not cancel the command: the merge goes on with the value
      // kImportChooseRecords would have given.
      all = false;
    }
    RunMergeImportDialog(mainWindow, path, all);
    Beep(0);
  } else {
    if (code == kImportPubmed || code == kImportRis || code == kImportBibtex) {
      RunCitationImportDialog(mainWindow, path,
                              code == kImportPubmed ? InterchangeFormat::kPubmed
                              : code == kImportRis  ? InterchangeFormat::kRis
                                                    : InterchangeFormat::kBibtex);
    } else if (code == kImportMedline) {
      RunMedlineImportDialog(mainWindow, path);
    } else {
      RunDsiImportDialog(mainWindow, path);
    }
    Repaint(mainWindow);
  }
  return true;
}

}  // namespace litdex
