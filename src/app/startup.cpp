/*
 * Loads the settings first, because they tell LoadKeywordList which keyword file to read.
 */
#include "app/startup.h"

#include "keywords/keyword_file.h"

namespace litdex {

void RunStartupSequence(const StartupInput& input, CurrentDatafile& datafile, RecordIndex& index,
                        KeywordList& keywords, Progress& progress) {
  LoadSettings(input, datafile, index, progress);
  keywords = LoadKeywordList(datafile.settings);
}

}  // namespace litdex
