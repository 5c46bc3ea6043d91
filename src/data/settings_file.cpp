#include "data/settings_file.h"

#include "data/load_save.h"
#include "data/messages.h"
#include "data/paths.h"

namespace litdex {
bool ReadSettingsFile(const std::string& workingDirectory, bool shiftDown, Settings& settings) {
  io::File file;
  file.Open(ResolveName(workingDirectory + kSettingsFileName), io::File::Mode::kReadWrite);
  if (io::TakeError() != 0) return false;  // no settings file yet: the first start
  if (shiftDown) {
    file.Close();
    io::TakeError();
    return false;
  }
  file.Seek(0);
  if (CheckIO(53, 9)) {
    file.Close();
    CheckIO(54, 10);
    return false;
  }
  Settings read;
  file.Read(&read, sizeof read);
  if (CheckIO(72, 39)) {
    file.Close();
    io::TakeError();
    return false;
  }
  file.Close();
  CheckIO(54, 11);
  settings = read;
  return true;
}

namespace {

// A ".LXF" first argument names the datafile to start with.
void ApplyCommandLine(const StartupInput& input, Settings& settings) {
  if (input.arguments.empty()) return;
  const SplitName name = SplitPath(input.arguments.front());
  if (name.extension != ".LXF") return;
  std::string directory = name.directory;
  if (directory.empty() || directory.front() != '/') directory = input.workingDirectory + directory;
  if (!CheckSettingsName(directory, name.baseName)) return;  // the remembered datafile stays
  settings.datafileName.Set(name.baseName);
  settings.datafileDirectory.Set(directory);
}

}  // namespace

void LoadSettings(const StartupInput& input, CurrentDatafile& datafile, RecordIndex& index,
                  Progress& progress) {
  index.Clear();
  Settings& settings = datafile.settings;
  if (!ReadSettingsFile(input.workingDirectory, input.shiftDown, settings)) {
    settings = DefaultSettings(input.workingDirectory);
    CheckSettingsName(input.workingDirectory);  // then the directories are left empty
  }
  ApplyCommandLine(input, settings);
  if (settings.datafileName.Empty()) {
    datafile.openFlag = false;
  } else if (DatafileExists(datafile.FullName())) {
    datafile.openFlag = true;
    LoadDatafile(datafile, index, progress);
  } else {
    datafile.Forget();
  }
}

bool StoreSettings(const std::string& workingDirectory, const Settings& settings) {
  std::vector<io::DirEntry> entries;
  if (io::ListDirectory(workingDirectory, entries)) {
    for (const io::DirEntry& e : entries) {
      if (!e.isDirectory && IsResultDatafileName(e.name)) {
        io::Erase(workingDirectory + e.name);
      }
    }
  }
  io::TakeError();  // a result file that cannot be erased is passed over
  io::File file;
  file.Open(ResolveName(workingDirectory + kSettingsFileName), io::File::Mode::kCreate);
  if (CheckIO(32, 5)) return false;
  file.Seek(0);
  if (CheckIO(53, 6)) {
    file.Close();
    CheckIO(54, 7);
    return false;
  }
  file.Write(&settings, sizeof settings);
  if (CheckIO(79, 74)) {
    file.Close();
    CheckIO(54, 8);
    return false;
  }
  file.Close();
  return !CheckIO(54, 8);
}

}  // namespace litdex
