/*
 * Makes the keyword index of the current datafile in two passes, with the dialog itself showing
 * progress and taking the cancel request. Start collects the hits in memory, writes the index
 * lines to an intermediate file, and only when that file is whole asks for a name and copies it
 * there, so a run cancelled or failed before then leaves no index under a user's name.
 */
#include "keywords/index_list_dialog.h"

#include <QWidget>
#include <string>

#include "app/app_state.h"
#include "app/file_name_dialogs.h"
#include "data/io.h"
#include "data/messages.h"
#include "data/paths.h"
#include "keywords/index_list.h"
#include "resources/keywords_templates.h"

namespace litdex {

IndexListDialog::IndexListDialog(ui::Window* parent)
    : KeywordProgressDialog(parent, kFileCheckTemplate, filecheck::kStart, "Keyword index") {}

void IndexListDialog::SetupWindow() {
  KeywordProgressDialog::SetupWindow();
  SetCaption("Index list generator");
}

void IndexListDialog::Start() {
  AppState& app = App();
  EnableItem(filecheck::kStart, false);
  BeginPass();
  KeywordHits hits;
  const IndexStatus collected =
      CollectKeywordHits(app.datafile, app.index, app.keywordList, *this, hits);
  EndPass();
  if (collected == IndexStatus::kNotOpened) {
    // The one way out that keeps the dialog open: the failure has been reported, and the user can
    // start again.
    EnableItem(filecheck::kStart, true);
    return;
  }
  if (CancelPressed()) {
    // A completed pass has closed the datafile itself; one stopped by a cancel leaves it open for
    // the caller.
    if (app.datafile.file.IsOpen()) CloseDatafile(app.datafile);
    EndDialog(kCancelled);
    return;
  }

  // The intermediate file is the program's own: whatever ends the run removes it.
  const std::string temporary = ResolveName(app.workingDirectory + kIndexTemporaryName);
  io::File file;
  if (!file.Open(temporary, io::File::Mode::kCreateNew)) {
    CheckIO(81, 83);
    EndDialog(kCancelled);
    return;
  }
  const auto abandon = [&] {
    file.Close();
    io::Erase(temporary);
    io::TakeError();
    EndDialog(kCancelled);
  };
  BeginPass();
  const IndexStatus written = WriteKeywordIndex(
      hits, app.keywordList, *this,
      [&file](std::string_view bytes) { return file.Write(bytes.data(), bytes.size()); });
  EndPass();
  hits = KeywordHits{};
  // A cancel pressed after the last line was written still counts here. WriteKeywordIndex has
  // already reported a failed write.
  if (CancelPressed() || written != IndexStatus::kDone) return abandon();
  if (!file.Sync() || !file.Close()) {
    CheckIO(81, 82);
    return abandon();
  }

  std::string chosen;
  if (AskForName(chosen)) CopyIndexFile(temporary, chosen);
  io::Erase(temporary);
  io::TakeError();
  EndDialog(kFinished);
}

bool IndexListDialog::AskForName(std::string& path) {
  AppState& app = App();
  for (;;) {
    // Set anew in each round, because the dialog puts the chosen name where the pattern was.
    path = app.settings.datafileDirectory.Get() + "*.txt";
    app.fileDialogMode = kStoreIndexList;
    const int result = RunStoreFileDialog(this, path);
    Widget()->repaint();
    if (result != ui::kCommandOk) return false;
    if (!io::Exists(path)) return true;
    MessageBox("Filename does already exist. Please use a new name", "Warning",
               kMbOk | kMbIconStop);
  }
}

int RunIndexListDialog(ui::Window* parent) { return IndexListDialog(parent).Execute(); }

}  // namespace litdex
