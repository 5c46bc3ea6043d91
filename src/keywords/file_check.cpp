/*
 * Reads each record through one reused buffer, looks its filled keyword slots up in the list and
 * leaves the choice about an unlisted one to the callback. Only a replacement changes the datafile
 * here; after the other answers the walk just goes on to the next slot.
 */
#include "keywords/file_check.h"

#include <memory>

#include "data/messages.h"
#include "data/paths.h"

namespace litdex {

FileCheckStatus CheckDatafileKeywords(CurrentDatafile& datafile, const RecordIndex& index,
                                      const KeywordList& list, Progress& progress,
                                      const UnlistedKeywordRoutine& ask) {
  if (!OpenDatafile(datafile)) return FileCheckStatus::kNotOpened;
  const int count = index.Count();
  GaugeSteps gauge(progress, count);
  auto record = std::make_unique<LitRecord>();
  for (int i = 0; i < count; ++i) {
    gauge.Show(i);
    // Tested only before a read, so a cancel made while the last record is being asked about still
    // ends in kDone with the datafile closed.
    if (progress.Cancelled()) return FileCheckStatus::kCancelled;
    if (datafile.settings.timeSlicing) progress.Pump();
    const int position = index.At(i).position;
    ReadRecord(datafile.file, position, *record);
    if (CheckIO(72, 51)) {
      CloseDatafile(datafile);
      return FileCheckStatus::kReadFailed;
    }
    for (int k = 0; k < kKeywordCount; ++k) {
      const std::string keyword = GetKeyword(*record, k);
      if (keyword.empty()) continue;
      const KeywordList::Lookup lookup = list.Find(keyword);
      if (lookup.found) continue;
      const KeywordDecision decision = ask(LowerAZ(keyword), lookup.index);
      if (decision.code != kKeywordReplaced) continue;
      // The replacement is not looked up itself: the loop goes on with slot k + 1.
      SetKeyword(*record, k, decision.replacement);
      WriteRecord(datafile.file, position, *record);
      if (CheckIO(74, 68)) {
        CloseDatafile(datafile);
        return FileCheckStatus::kWriteFailed;
      }
    }
  }
  return CloseDatafile(datafile) ? FileCheckStatus::kDone : FileCheckStatus::kCloseFailed;
}

}  // namespace litdex
