#include "keywords/make_list.h"

#include <cmath>
#include <cstring>
#include <string>
#include <unordered_set>
#include <vector>

#include "data/messages.h"

namespace litdex {
namespace {

constexpr int kListFullWarning = 95;

}  // namespace

MakeListOutcome MakeKeywordList(CurrentDatafile& datafile, const RecordIndex& index,
                                KeywordList& list, Progress& progress, DatafileAccess access) {
  using Status = MakeListOutcome::Status;
  MakeListOutcome outcome{Status::kDone, 0};
  list.Clear();
  if (!OpenDatafile(datafile, access)) return {Status::kNotOpened, 0};
  const int n = index.Count();
  // The keyword slots of every record are read in file order, many records at a time; the walk
  // in index order gives the gauge, the cancel request and the message as if each record were
  // read at its turn.
  struct Slots {
    decltype(LitRecord::keywords) keywords;
    int error;
  };
  std::vector<Slots> slots(static_cast<size_t>(n));
  const bool slicing = datafile.settings.timeSlicing;
  const bool read = ReadInFileOrder(
      datafile.file, IndexInFileOrder(index),
      [&slots](int place, const LitRecord* record) {
        Slots& slot = slots[static_cast<size_t>(place)];
        slot.error = record ? 0 : io::TakeError();
        if (record) std::memcpy(slot.keywords, record->keywords, sizeof slot.keywords);
      },
      [&] {
        if (slicing) progress.Pump();
        return !progress.Cancelled();
      });
  if (!read) return {Status::kCancelled, 0};
  // The keywords new to the list, in the order met, go in with one sort when the walk ends,
  // however it ends: inserting each at its place would move the entries after it every time.
  std::vector<std::string> added;
  std::unordered_set<std::string> seen;
  bool leftOut = false;  // a keyword new to the full list was met
  const auto fill = [&] { list.InsertAll(added); };
  const auto warnIfLeftOut = [&] {
    if (leftOut) ShowWarning(kListFullWarning);
  };
  // The gauge counts to n - 1, so it is full one record early.
  GaugeSteps gauge(progress, n - 1);
  for (int i = 0; i < n; ++i) {
    if (n > 1) {
      if (slicing) progress.Pump();
      gauge.Show(i + 1);
    }
    if (progress.Cancelled()) {
      fill();
      return {Status::kCancelled, outcome.total};
    }
    const Slots& slot = slots[static_cast<size_t>(i)];
    io::SetError(slot.error);
    if (CheckIO(72, 50)) {
      CloseDatafile(datafile);
      fill();
      warnIfLeftOut();
      return {Status::kReadFailed, outcome.total};
    }
    for (int k = 0; k < kKeywordCount; ++k) {
      const std::string_view keyword = StoredText(slot.keywords[k], kKeywordCapacity);
      if (keyword.empty()) continue;
      ++outcome.total;
      // Lower-cased, once, as long as the list has room.
      if (added.size() < kMaxKeywords) {
        std::string entry = KeywordEntry(keyword);
        if (seen.insert(entry).second) added.push_back(std::move(entry));
      } else if (!leftOut) {
        leftOut = !seen.contains(KeywordEntry(keyword));
      }
    }
    progress.SetStatusText(std::to_string(outcome.total), kTotalKeywordsLine);
    progress.SetStatusText(std::to_string(added.size()), kNewKeywordsLine);
  }
  fill();
  warnIfLeftOut();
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
