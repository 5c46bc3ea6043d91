#pragma once
// Reading the settings at start-up and writing them at quit.

#include <string>
#include <vector>

#include "data/datafile.h"
#include "data/progress.h"
#include "data/record_index.h"
#include "data/settings.h"

namespace litdex {

struct StartupInput {
  std::string workingDirectory;        // ends in '/'
  bool shiftDown = false;              // the Shift key at the moment the settings are read
  std::vector<std::string> arguments;  // the command line, without the program name
};

// Reads the settings file of the working directory; false (after any messages) when it cannot
// be read or Shift is held, and the defaults apply.
bool ReadSettingsFile(const std::string& workingDirectory, bool shiftDown, Settings& settings);

// Reads the settings file of the working directory into `datafile.settings` (the defaults when
// there is none, when Shift is held, or when it cannot be read), applies a ".LXF" argument and
// loads the named datafile into `index` when it exists.
void LoadSettings(const StartupInput& input, CurrentDatafile& datafile, RecordIndex& index,
                  Progress& progress);

// Writes the settings file of the working directory. Returns false when writing failed (the
// failure has been shown).
bool StoreSettings(const std::string& workingDirectory, const Settings& settings);

}  // namespace litdex
