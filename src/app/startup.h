#pragma once
// What the program does while its start-up dialog shows: settings, datafile, keyword list.

#include "data/settings_file.h"
#include "keywords/keyword_list.h"

namespace litdex {

// Reads the settings (defaults on Shift or without a file), applies the command line, loads the
// named datafile into `index` with progress, then loads the keyword list named in the settings.
void RunStartupSequence(const StartupInput& input, CurrentDatafile& datafile, RecordIndex& index,
                        KeywordList& keywords, Progress& progress);

}  // namespace litdex
