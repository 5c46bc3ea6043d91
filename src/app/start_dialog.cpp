/*
 * Shows the dialog first and does the start-up work from a timer one second later. That work fills
 * the shared AppState, and the dialog closes itself when it is done.
 */
#include "app/start_dialog.h"

#include "app/app_state.h"
#include "app/startup.h"
#include "resources/templates.h"
#include "ui/routines.h"

namespace litdex {

StartDialog::StartDialog(ui::Window* parent)
    : ProgressDialog(parent, kStartTemplate, 1, false) {
  OnTimer(kStartTimer, &StartDialog::Start);
}

void StartDialog::SetupWindow() {
  ProgressDialog::SetupWindow();
  CentreOnScreen();
  // The work starts once the dialog is on the screen.
  SetTimer(kStartTimer, 1000);
}

void StartDialog::Start() {
  KillTimer(kStartTimer);
  AppState& app = App();
  app.searchHitList.clear();
  app.currentRecord = std::make_unique<LitRecord>();
  app.secondRecord = std::make_unique<LitRecord>();
  ClearRecord(*app.currentRecord);
  ClearRecord(*app.secondRecord);
  app.abstractBuffer.clear();
  // Shift is sampled when the timer fires, not when the program is launched, so the key must be
  // down at that moment.
  const StartupInput input{app.workingDirectory, ui::ShiftHeld(), app.arguments};
  RunStartupSequence(input, app.datafile, app.index, app.keywordList, *this);
  EndDialog(1);
}

}  // namespace litdex
