#pragma once
// The program-wide state: made when the program starts, released when it quits. Dialogs read and
// change it directly; core functions get the parts they work on as parameters.

#include <QFont>
#include <memory>
#include <string>
#include <vector>

#include "data/datafile.h"
#include "data/record.h"
#include "data/record_index.h"
#include "data/settings.h"
#include "keywords/keyword_list.h"
#include "search/history.h"
#include "search/result_datafiles.h"

namespace litdex {

struct AppState {
  std::string workingDirectory;  // ends in '/'
  std::string windowsDirectory;  // the session log and win.ini; ends in '/'
  std::vector<std::string> arguments;
  Settings settings{};
  CurrentDatafile datafile{settings};
  // The shared record buffers; every record read and write of the dialogs passes through them.
  std::unique_ptr<LitRecord> currentRecord;
  std::unique_ptr<LitRecord> secondRecord;
  std::string abstractBuffer;  // the abstract being edited, at most 1499 characters
  RecordIndex index;
  KeywordList keywordList;
  std::vector<int> searchHitList;
  HistoryList historyList;
  ResultDatafiles resultDatafiles;  // made by this run's searches
  QFont dialogEditFont;
  int fileDialogMode = 0;
  bool editMode = false;
  int currentIndexPosition = 0;
  bool mainSetUp = false;
};

// The one state of the running program. Its datafile lists the records anew when another
// program has changed the file (ListRecordsAnew).
AppState& App();
// Replaces it by a fresh state (program start; each test).
void ResetApp();

}  // namespace litdex
