/*
 * Runs an import behind a gauge and a record counter, begun by a one-shot timer that SetupWindow
 * arms.
 */
#include "import/import_progress_dialog.h"

#include <string>

#include "resources/import_templates.h"

namespace litdex {

ImportProgressDialog::ImportProgressDialog(ui::Window* parent,
                                           const ui::DialogTemplate& dialogTemplate)
    : ProgressDialog(parent, dialogTemplate, 1, false), counter_(*this, import::kCounter) {
  OnTimer(kWorkTimer, &ImportProgressDialog::Start);
}

void ImportProgressDialog::SetupWindow() {
  ProgressDialog::SetupWindow();
  CentreOnScreen();
  counter_.Show("0");
  SetTimer(kWorkTimer, 50);
}

void ImportProgressDialog::ShowCount(int count) { counter_.Update(std::to_string(count)); }

void ImportProgressDialog::Start() {
  KillTimer(kWorkTimer);
  Import();
  // Updates are throttled, so the last count may not be showing yet; it must be before the dialog
  // closes.
  counter_.Flush();
  EndDialog(1);
}

}  // namespace litdex
