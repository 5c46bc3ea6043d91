/*
 * Puts the question in a modal dialog and, when the answer is kYes, runs the closing steps in a
 * fixed order: write, release, log. The writes take their data from the shared AppState, so they
 * come before the clearing.
 */
#include "app/quit.h"

#include <QWidget>

#include "app/app_state.h"
#include "app/session_log.h"
#include "app/shell_dialogs.h"
#include "data/settings_file.h"
#include "resources/templates.h"
#include "search/history.h"
#include "ui/dialog.h"
#include "ui/routines.h"

namespace litdex {
namespace {

// Each value is both the id of a button and the result its handler passes to EndDialog, which is
// how the click reaches RunQuitSequence.
constexpr int kYes = 6;
constexpr int kNo = 7;

class EndingDialog : public ui::Dialog {
 public:
  explicit EndingDialog(ui::Window* parent) : Dialog(parent, kEndingTemplate) {
    OnClicked(kYes, &EndingDialog::Yes);
    OnClicked(kNo, &EndingDialog::No);
    OnClicked(905, &EndingDialog::ShowHelp);
  }

 protected:
  void SetupWindow() override {
    Dialog::SetupWindow();
    CentreOnScreen();
    SetItemText(70, "Version 3.64 of Litdex ?");
  }

 private:
  void Yes() { EndDialog(kYes); }
  void No() { EndDialog(kNo); }
  void ShowHelp() { ui::Help(ui::HelpCommand::kKeyword, "Quit"); }
};

}  // namespace

bool RunQuitSequence(ui::Window* mainWindow) {
  const int answer = EndingDialog(mainWindow).Execute();
  if (mainWindow) mainWindow->Widget()->repaint();
  // Every result other than kYes leaves here, before any state has been touched.
  if (answer != kYes) return false;
  AppState& app = App();
  // Failures below are reported by the steps themselves and never keep the program running.
  RunSavingDialog(mainWindow, 3);
  StoreSettings(app.workingDirectory, app.settings);
  WriteHistoryFile(app.workingDirectory, app.historyList);
  // The list may be emptied only now, because the saving dialog above reads app.keywordList.
  app.keywordList.Clear();
  app.searchHitList.clear();
  app.index.Clear();
  ui::Help(ui::HelpCommand::kQuit);
  app.currentRecord.reset();
  app.secondRecord.reset();
  app.abstractBuffer.clear();
  app.dialogEditFont = QFont();
  LogSessionLine(app.windowsDirectory, kSessionClosed, ui::Now());
  return true;
}

}  // namespace litdex
