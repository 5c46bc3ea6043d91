#include "keywords/make_list.h"

#include <cmath>
#include <memory>

#include "data/messages.h"

namespace litdex {

MakeListOutcome MakeKeywordList(CurrentDatafile& datafile, const RecordIndex& index,
                                KeywordList& list, Progress& progress, DatafileAccess access) {
  using Status = MakeListOutcome::Status;
  MakeListOutcome outcome{Status::kDone, 0};
  list.Clear();
  if (!OpenDatafile(datafile, access)) return {Status::kNotOpened, 0};
  const int n = index.Count();
  // The gauge counts to n - 1, so it is full one record early.
  GaugeSteps gauge(progress, n - 1);
  auto record = std::make_unique<LitRecord>();
  for (int i = 0; i < n; ++i) {
    if (n > 1) {
      if (datafile.settings.timeSlicing) progress.Pump();
      gauge.Show(i + 1);
    }
    if (progress.Cancelled()) return {Status::kCancelled, outcome.total};
    ReadRecordAt(datafile.file, index.At(i).position, *record);
    if (CheckIO(72, 50)) {
      CloseDatafile(datafile);
      return {Status::kReadFailed, outcome.total};
    }
    for (int k = 0; k < kKeywordCount; ++k) {
      const std::string keyword = GetKeyword(*record, k);
      if (keyword.empty()) continue;
      ++outcome.total;
      list.Insert(keyword);  // lower-cases; a keyword already there stays once
    }
    progress.SetStatusText(std::to_string(outcome.total), kTotalKeywordsLine);
    progress.SetStatusText(std::to_string(list.Count()), kNewKeywordsLine);
  }
  CloseDatafile(datafile);  // a failure is reported; the result still stands
  return outcome;
}

int EfficiencyRate(int64_t total, size_t unique) {
  if (total <= 0) return 0;
  return static_cast<int>(
      std::round(static_cast<double>(unique) * 100.0 / static_cast<double>(total)));
}

std::string MakeListReport(int64_t total, size_t unique) {
  if (total <= 0) return "No keywords found.";
  return MessageText(29) + std::to_string(total) + MessageText(30) + std::to_string(unique) +
         MessageText(31) + std::to_string(EfficiencyRate(total, unique)) + "%";
}

}  // namespace litdex
