/*
 * Runs the removal of doubles from a dialog that is also the progress object handed to the scan.
 * The scan changes only the record index in memory; the datafile is backed up and then saved only
 * after a complete scan that removed something. A cancelled or failed scan saves nothing here, and
 * the index keeps the removals made so far.
 */
#include "tools/doubles_dialog.h"

#include <QWidget>
#include <string>

#include "app/app_state.h"
#include "app/shell_dialogs.h"
#include "data/datafile.h"
#include "resources/tools_templates.h"
#include "tools/backup.h"
#include "tools/double_found_dialog.h"
#include "tools/doubles.h"
#include "ui/routines.h"

namespace litdex {

DoublesDialog::DoublesDialog(ui::Window* parent)
    : ProgressDialog(parent, kDoublesTemplate, 1, false) {
  OnClicked(doubles::kStart, &DoublesDialog::Start);
  OnClicked(2, &DoublesDialog::Cancel);
  OnClicked(doubles::kHelp, &DoublesDialog::Help);
}

void DoublesDialog::SetupWindow() {
  ProgressDialog::SetupWindow();
  CentreOnScreen();
  SetItemText(doubles::kErased, "waiting");
  // Start does not read the author and journal boxes: the scan compares both fields whatever they
  // show.
  CheckItem(doubles::kAuthor, true);
  CheckItem(doubles::kJournal, true);
  CheckItem(doubles::kAbstract, false);
  CheckItem(doubles::kTitle, false);
  CheckItem(doubles::kNumber, false);
  CheckItem(doubles::kConfirmation, true);
}

void DoublesDialog::Start() {
  AppState& app = App();
  DoublesRun run;
  run.options.abstract = IsItemChecked(doubles::kAbstract);
  run.options.title = IsItemChecked(doubles::kTitle);
  run.options.number = IsItemChecked(doubles::kNumber);
  const bool confirmation = IsItemChecked(doubles::kConfirmation);
  run.timeSlicing = app.settings.timeSlicing;
  SetItemText(doubles::kErased, "0");
  // Start is still enabled here, so a failed opening can be tried again.
  if (!OpenDatafile(app.datafile)) return;
  EnableItem(doubles::kStart, false);
  running_ = true;
  // Without this callback the scan removes the later record of each pair unasked.
  if (confirmation) {
    run.ask = [this](const LitRecord& first, const LitRecord& second) {
      return DoubleFoundDialog(this, first, second).Execute();
    };
  }
  run.counted = [this](int erased) { SetItemText(doubles::kErased, std::to_string(erased)); };
  // Kept so that a failed backup can leave everything as it was.
  const RecordIndex before = app.index;
  const ScanEnd end =
      EraseDoubles(app.datafile.file, app.index, *app.currentRecord, *app.secondRecord, *this, run);
  running_ = false;
  CloseDatafile(app.datafile);
  // Cancel has ended the dialog already; after a failed read it stays open for Cancel.
  if (end != ScanEnd::kComplete) return;
  if (run.erased > 0) {
    // The backup has to precede saving, while the file still holds the removed records. For the
    // same reason the old index still fits the file when the backup fails.
    if (!BackUpDatafile(app.datafile.FullName())) {
      app.index = before;
      SetItemText(doubles::kErased, "waiting");
      EnableItem(doubles::kStart, true);
      return;
    }
    RunSavingDialog(this, 2);
    Widget()->repaint();
  }
  EndDialog(1);
}

void DoublesDialog::Cancel() {
  running_ = false;
  EndDialog(2);
}

void DoublesDialog::Help() { ui::Help(ui::HelpCommand::kKeyword, "Doubles"); }

int RunDoublesDialog(ui::Window* parent) { return DoublesDialog(parent).Execute(); }

}  // namespace litdex
