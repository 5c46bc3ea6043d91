/*
 * Asks for a file name, checks it, saves the list now in memory and only then loads the new one.
 * Cancelling or naming an unsuitable file returns before the list or the settings are touched.
 */
#include "app/open_keyword_list.h"

#include <QWidget>
#include <string>

#include "app/app_state.h"
#include "app/file_name_dialogs.h"
#include "app/main_dialog.h"
#include "app/shell_dialogs.h"
#include "data/io.h"
#include "data/messages.h"
#include "data/paths.h"
#include "keywords/keyword_file.h"

namespace litdex {

void OpenKeywordListCommand(MainDialog& main) {
  AppState& app = App();
  std::string path = app.workingDirectory + "*" + kKeywordFileExtension;
  const int result = RunOpenFileDialog(&main, OpenFileVariant::kKeywordFile, path);
  main.Widget()->repaint();
  if (result == ui::kCommandCancel) return;
  // A name that was not accepted leaves the mask, which names no file: a beep as well.
  const std::string file = ResolveName(path);
  if (LowerAZ(file).find("kwl") == std::string::npos || !io::Exists(file) ||
      io::IsDirectory(file)) {
    Beep(0);
    return;
  }
  // The save works from app.settings, so it must run while those still name the old file; the two
  // Set calls below redirect them.
  RunSavingDialog(&main, 3);
  main.Widget()->repaint();
  const SplitName name = SplitPath(file);
  app.keywordList.Clear();
  app.settings.keywordFileDirectory.Set(name.directory);
  app.settings.keywordFileName.Set(name.baseName);
  app.keywordList = LoadKeywordList(app.settings);
  main.UpdateMainWindow();
}

}  // namespace litdex
