#include "keywords/make_keywords_dialog.h"

#include <QWidget>
#include <string>

#include "app/app_state.h"
#include "app/file_name_dialogs.h"
#include "data/messages.h"
#include "data/paths.h"
#include "keywords/keyword_file.h"
#include "keywords/make_list.h"
#include "resources/keywords_templates.h"

namespace litdex {

MakeKeywordsDialog::MakeKeywordsDialog(ui::Window* parent)
    : KeywordProgressDialog(parent, kMakeKeywordsTemplate, makekw::kStart, "Make keyword list") {}

void MakeKeywordsDialog::Start() {
  AppState& app = App();
  EnableItem(makekw::kStart, false);
  BeginPass();
  const MakeListOutcome outcome = MakeKeywordList(app.datafile, app.index, app.keywordList, *this);
  EndPass();
  using Status = MakeListOutcome::Status;
  if (CancelPressed()) {
    // The old list is gone and the new one incomplete: nothing of it is kept or saved, and the
    // old keyword file stays as it is.
    app.keywordList.Clear();
    app.settings.keywordFileName.Set("");
    if (app.datafile.file.IsOpen()) CloseDatafile(app.datafile);
    EndDialog(kCancelled);
    return;
  }
  if (outcome.status == Status::kNotOpened) {
    EnableItem(makekw::kStart, true);
    return;
  }
  if (outcome.status == Status::kReadFailed) {
    // The list stays as far as it was built, but no longer under the old file's name: saved
    // there, it would replace the whole list with a part of it.
    app.settings.keywordFileName.Set("");
    return;
  }

  std::string path = app.workingDirectory + "*" + kKeywordFileExtension;
  app.fileDialogMode = kStoreKeywordFile;
  const int chosen = RunStoreFileDialog(this, path);
  Widget()->repaint();
  if (chosen == ui::kCommandOk) {
    const SplitName name = SplitPath(path);
    app.settings.keywordFileDirectory.Set(name.directory);
    app.settings.keywordFileName.Set(name.baseName);
  } else {
    // No file was chosen: the new list has no name, so saving it asks for one rather than
    // overwriting the file of the list it replaced.
    app.settings.keywordFileName.Set("");
  }
  CloseDatafile(app.datafile);  // a failure is reported; the result still stands
  MessageBox(MakeListReport(outcome.total, app.keywordList.Count()), MessageText(22),
             kMbOk | kMbIconInformation);
  EndDialog(kMade);
}

int RunMakeKeywordsDialog(ui::Window* parent) { return MakeKeywordsDialog(parent).Execute(); }

}  // namespace litdex
