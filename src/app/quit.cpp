/*
 * Asks whether to end and, on Yes, writes back and releases what the session held. The question
 * dialog ends with the number of the pressed button, and RunQuitSequence goes on only for 6. The
 * order matters: the keyword list, search results, settings and history are dealt with while the
 * state still holds them, then lists and buffers are emptied, and the closing line is logged last.
 */
#include "app/quit.h"

#include <QWidget>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/session_log.h"
#include "app/shell_dialogs.h"
#include "data/messages.h"
#include "data/settings_file.h"
#include "resources/templates.h"
#include "search/history.h"
#include "search/result_datafiles.h"
#include "ui/dialog.h"
#include "ui/routines.h"

namespace litdex {
namespace {

constexpr int kYes = 6;
constexpr int kNo = 7;
constexpr int kResultsKept = 96;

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

// Erases the search result datafiles that hold only what their searches wrote, and names the
// others, which keep the user's changes.
void EraseSearchResults(ResultDatafiles& results) {
  const std::vector<std::string> kept = results.EraseUnchanged();
  if (kept.empty()) return;
  std::string names;
  // Each path brings its own leading "\r", so kept files a and b give "\ra\rb".
  for (const std::string& path : kept) names += "\r" + path;
  ShowWarning(kResultsKept, names);
}

}  // namespace

bool RunQuitSequence(ui::Window* mainWindow) {
  const int answer = EndingDialog(mainWindow).Execute();
  if (mainWindow) mainWindow->Widget()->repaint();
  if (answer != kYes) return false;
  AppState& app = App();
  // Failures below are reported by the steps themselves and never keep the program running.
  RunSavingDialog(mainWindow, 3);
  EraseSearchResults(app.resultDatafiles);
  StoreSettings(app.workingDirectory, app.settings);
  WriteHistoryFile(app.workingDirectory, app.historyList);
  // The saving dialog above works on this list, so it is emptied only now. The state object itself
  // lives on, which is why windowsDirectory can still be read for the log line below.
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
