/*
 * Gathers the two texts and the check boxes, runs the replacement over the current datafile while
 * showing its count, and updates the record index. Ok does the whole job inside one button
 * handler: it checks the input, opens the datafile, backs it up, runs and closes it. The dialog is
 * itself the run's progress object, so Cancel reaches the run through running_.
 */
#include "tools/find_replace_dialog.h"

#include <string>

#include "app/app_state.h"
#include "data/datafile.h"
#include "data/messages.h"
#include "resources/tools_templates.h"
#include "tools/backup.h"
#include "tools/find_replace.h"
#include "ui/routines.h"

namespace litdex {
namespace {

std::string Cut(std::string text) {
  if (text.size() > kReplaceTextLimit) text.resize(kReplaceTextLimit);
  return text;
}

}  // namespace

FindReplaceDialog::FindReplaceDialog(ui::Window* parent)
    : ProgressDialog(parent, kFindTemplate, 1, false) {
  OnClicked(1, &FindReplaceDialog::Ok);
  OnClicked(2, &FindReplaceDialog::Cancel);
  OnClicked(find::kHelp, &FindReplaceDialog::Help);
}

void FindReplaceDialog::SetupWindow() {
  ProgressDialog::SetupWindow();
  running_ = false;
  SetItemText(find::kFind, "");
  SetItemText(find::kReplacement, "");
  SetItemText(find::kReplacements, "");
}

void FindReplaceDialog::Ok() {
  AppState& app = App();
  ReplaceRun run;
  ReplaceRequest& request = run.request;
  request.find = Cut(ItemText(find::kFind));
  request.replacement = Cut(ItemText(find::kReplacement));
  // Entry i belongs to check box kFirstField + i, so this order must follow the check box ids; the
  // keywords come before the number here, unlike the order of replacing.
  bool* const fields[find::kFieldCount] = {&request.fields.author,   &request.fields.year,
                                           &request.fields.title,    &request.fields.journal,
                                           &request.fields.keywords, &request.fields.number,
                                           &request.fields.abstract};
  for (int i = 0; i < find::kFieldCount; ++i) *fields[i] = IsItemChecked(find::kFirstField + i);
  request.ignoreCase = IsItemChecked(find::kIgnoreCase);
  if (request.find.empty() || !request.fields.Any()) {
    Beep(0);
    return;
  }
  if (!OpenDatafile(app.datafile)) return;
  // A wrong replacement across the whole datafile can be undone from this copy.
  if (!BackUpDatafile(app.datafile.FullName())) {
    CloseDatafile(app.datafile);
    return;
  }
  EnableItem(1, false);
  run.timeSlicing = app.settings.timeSlicing;
  run.counted = [this](int64_t n) { SetItemText(find::kReplacements, std::to_string(n)); };
  // Must be true before the run starts: Cancelled() is its negation, and the run would stop at the
  // first record.
  running_ = true;
  const ReplaceEnd end = FindAndReplace(app.datafile.file, *app.currentRecord, *this, run);
  running_ = false;
  // The record list shows the new authors, in their order, from now on.
  UpdateIndexKeys(app.index, run.changedKeys);
  CloseDatafile(app.datafile);
  // After Cancel the dialog has ended already; after a failure it stays open for Cancel.
  if (end == ReplaceEnd::kComplete) {
    Beep(0);
    EndDialog(1);
  }
}

void FindReplaceDialog::Cancel() {
  // A run in progress sees the cleared flag before its next record and returns to Ok, which then
  // closes the datafile.
  running_ = false;
  EndDialog(2);
}

void FindReplaceDialog::Help() { ui::Help(ui::HelpCommand::kKeyword, "Find and Replace"); }

int RunFindReplaceDialog(ui::Window* parent) { return FindReplaceDialog(parent).Execute(); }

}  // namespace litdex
