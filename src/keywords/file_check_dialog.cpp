/*
 * Runs the keyword check inside a progress dialog, which is both the gauge and cancel source of
 * the walk and the parent of the question asked for each unlisted keyword. Start returns only when
 * the walk has ended.
 */
#include "keywords/file_check_dialog.h"

#include <QWidget>

#include "app/app_state.h"
#include "data/messages.h"
#include "keywords/file_check.h"
#include "keywords/keyword_check_dialog.h"
#include "resources/keywords_templates.h"

namespace litdex {

FileCheckDialog::FileCheckDialog(ui::Window* parent)
    : KeywordProgressDialog(parent, kFileCheckTemplate, filecheck::kStart, "Check keywords") {}

void FileCheckDialog::SetupWindow() {
  KeywordProgressDialog::SetupWindow();
  SetCaption("Check keywords in file");
}

void FileCheckDialog::Start() {
  AppState& app = App();
  EnableItem(filecheck::kStart, false);
  EnableItem(filecheck::kHelp, false);
  BeginPass();
  const FileCheckStatus status = CheckDatafileKeywords(
      app.datafile, app.index, app.keywordList, *this,
      [this](const std::string& keyword, size_t insertPosition) {
        const KeywordCheckResult result = RunKeywordCheckDialog(this, keyword, insertPosition);
        // Draws at once, since this runs in the middle of the walk.
        Widget()->repaint();
        // The code passes unchanged, so the checker's kReplaced has to equal kKeywordReplaced.
        return KeywordDecision{result.code, result.replacement};
      });
  EndPass();
  // Asks for the button, not the status: a cancel during the last record comes with kDone and a
  // closed datafile, hence the IsOpen test.
  if (CancelPressed()) {
    if (app.datafile.file.IsOpen()) CloseDatafile(app.datafile);
    Beep(0);
    EndDialog(kCancelled);
    return;
  }
  // After a failure (already reported) only "&Cancel" is left.
  if (status == FileCheckStatus::kDone) EndDialog(kChecked);
}

int RunFileCheckDialog(ui::Window* parent) { return FileCheckDialog(parent).Execute(); }

}  // namespace litdex
