#include "app/open_datafile.h"

#include <QWidget>
#include <string>

#include "app/app_state.h"
#include "app/file_name_dialogs.h"
#include "app/main_dialog.h"
#include "app/shell_dialogs.h"
#include "data/datafile.h"
#include "data/io.h"
#include "data/messages.h"
#include "data/paths.h"

namespace litdex {
namespace {

// Loads the named datafile into the emptied index.
void Load(MainDialog& main, const std::string& directory, const std::string& baseName) {
  AppState& app = App();
  app.datafile.openFlag = true;
  app.index.Clear();
  app.datafile.Name(directory, baseName);
  RunLoadingDialog(&main);
}

// Creates the datafile empty (which names it current) and loads it; false when it could not be
// created.
bool CreateAndLoad(MainDialog& main, const std::string& directory, const std::string& baseName) {
  AppState& app = App();
  app.datafile.openFlag = true;
  app.index.Clear();
  // A file that is there but could not be opened for writing (no permission, a passing fault)
  // is never emptied by the create: that fails as a create without permission would.
  if (io::Exists(directory + baseName + kDatafileExtension)) {
    io::SetError(io::kAccessDenied);
    CheckIO(55, 33);
    app.datafile.Forget();
    return false;
  }
  if (!CreateDatafile(app.datafile, directory, baseName)) return false;
  CloseDatafile(app.datafile);
  RunLoadingDialog(&main);
  return true;
}

}  // namespace

void OpenDatafileCommand(MainDialog& main) {
  AppState& app = App();
  std::string name = app.settings.datafileDirectory.Get() + "*" + kDatafileExtension;
  if (RunOpenFileDialog(&main, OpenFileVariant::kDatafile, name) == ui::kCommandCancel) return;
  if (name.find('*') != std::string::npos) return;

  // The dialog keeps the name's case; an old datafile may be spelt in capitals on disk.
  const std::string file = ResolveName(name);
  const bool isDatafile = LowerAZ(file).find("lxf") != std::string::npos;
  const bool exists = DatafileExists(file);
  const SplitName split = SplitPath(file);
  if (isDatafile && !CheckSettingsName(split.directory, split.baseName)) return;
  if (isDatafile && !exists &&
      MessageBox("File does not exist. Do you want to create a new file ?", "Warning",
                 kMbYesNo | kMbIconQuestion) == kIdYes) {
    if (!CreateAndLoad(main, split.directory, split.baseName)) return;
  } else if (isDatafile && exists) {
    if (!DatafileExists(ResolveName(split.directory + split.baseName + kDatafileExtension))) {
      return;
    }
    Load(main, split.directory, split.baseName);
  } else {
    Beep();
    return;
  }
  main.Widget()->repaint();
  main.InsertDatafileEntry(split.directory + split.baseName);
  main.UpdateMainWindow();
}

void SwitchDatafileCommand(MainDialog& main) {
  const ui::ListControl combo = main.List(MainDialog::kDatafileCombo);
  if (combo.Selection() < 0) return;
  // Entries are whole paths, however long.
  const std::string entry = combo.Text(combo.Selection());
  const CurrentDatafile& current = App().datafile;
  if (!DatafileExists(ResolveName(entry + kDatafileExtension)) ||
      EqualsIgnoringCase(entry, current.Directory() + current.BaseName())) {
    return;
  }
  const size_t nameStart = entry.rfind('/') + 1;  // npos + 1 is 0: no directory
  Load(main, entry.substr(0, nameStart), entry.substr(nameStart));
  main.Widget()->repaint();
  main.UpdateMainWindow();
}

}  // namespace litdex
