#include "data/settings_file.h"

#include "data/command_line.h"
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

std::string Absolute(const std::string& workingDirectory, const std::string& directory) {
  return directory.empty() || directory.front() != '/' ? workingDirectory + directory : directory;
}

// --open and --keywords name the datafile and keyword list to start with; without --open, a
// first plain argument ending in ".lxf" in any letter case names the datafile (the old system
// handed its programs upper-cased command lines, so its ".LXF" test took every datafile; Linux
// names keep their case). A command line with a usage error keeps to the rule for its first
// argument alone.
void ApplyCommandLine(const StartupInput& input, Settings& settings) {
  if (input.arguments.empty()) return;
  const ProgramArguments parsed = ParseProgramArguments(input.arguments);
  const bool options = parsed.Valid();
  std::string first = input.arguments[0];
  if (options)
    first = parsed.open.empty() ? (parsed.plain.empty() ? "" : parsed.plain[0]) : parsed.open;
  SplitName name = SplitPath(first);
  // A name too long for the settings is refused with a message; the remembered one stays.
  if ((options && !parsed.open.empty()) || EqualsIgnoringCase(name.extension, ".lxf")) {
    const std::string directory = Absolute(input.workingDirectory, name.directory);
    if (CheckSettingsName(directory, name.baseName)) {
      settings.datafileName.Set(name.baseName);
      settings.datafileDirectory.Set(directory);
    }
  }
  if (options && !parsed.keywords.empty()) {
    name = SplitPath(parsed.keywords);
    const std::string directory = Absolute(input.workingDirectory, name.directory);
    if (CheckSettingsName(directory, name.baseName)) {
      settings.keywordFileName.Set(name.baseName);
      settings.keywordFileDirectory.Set(directory);
    }
  }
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
  // Written beside the file and put in its place only when whole: a full disk or a failed step
  // leaves the old settings as they were, never a shorter file that the next start would take
  // for none.
  io::Replacement replacement;
  if (!replacement.Begin(ResolveName(workingDirectory + kSettingsFileName),
                         io::Replacement::Naming::kExtensionAdded)) {
    CheckIO(32, 5);
    return false;
  }
  // A failed step closes the file with its own report and takes it away.
  const auto abandon = [&replacement](int closeSite) {
    replacement.Close();
    CheckIO(54, closeSite);
    replacement.Discard();
    return false;
  };
  io::File& file = replacement.Temporary();
  file.Seek(0);
  if (CheckIO(53, 6)) return abandon(7);
  // The sync makes a full disk show here rather than pass unnoticed after the close.
  if (!file.Write(&settings, sizeof settings) || !replacement.Sync()) {
    CheckIO(79, 74);
    return abandon(8);
  }
  replacement.Close();
  if (CheckIO(54, 8)) {
    replacement.Discard();
    return false;
  }
  replacement.Rename();
  if (CheckIO(79, 74)) {
    replacement.Discard();
    return false;
  }
  return true;
}

}  // namespace litdex
