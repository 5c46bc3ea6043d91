#include "search/search_run.h"

#include <cmath>

#include "data/datafile.h"
#include "data/messages.h"
#include "data/paths.h"

namespace litdex {
namespace {

constexpr int kRateEvery = 15;  // the counter starts at 1: every 14th record

int Rounded(double value) { return static_cast<int>(std::round(value)); }

}  // namespace

void RunProgress::Step(int r, const std::function<int64_t()>& tick, SearchRunView& view) {
  if (total_ <= 0) return;
  if (++rateCounter_ == kRateEvery) {
    rateCounter_ = 1;
    const int64_t elapsed = tick() - startTick_;
    if (elapsed > 0) {
      const int rate = Rounded((r + earlier_) * 1000.0 / static_cast<double>(elapsed));
      if (rate != lastRate_) {
        view.ShowRate(rate);
        lastRate_ = rate;
      }
    }
  }
  const int percent = Rounded((r + 1 + earlier_) * 100.0 / total_);
  if (percent > lastPercent_) {
    view.ShowPercent(percent);
    lastPercent_ = percent;
  }
}

int RecordsInBytes(int64_t bytes) {
  return Rounded(static_cast<double>(bytes) / static_cast<double>(kRecordSize));
}

SearchWalk::SearchWalk(RecordMatcher& matcher, LitRecord& record, SearchRunView& view,
                       std::function<int64_t()> tick, bool timeSlicing, Sink sink)
    : matcher_(matcher),
      record_(record),
      view_(view),
      tick_(std::move(tick)),
      timeSlicing_(timeSlicing),
      sink_(sink) {}

WalkEnd SearchWalk::SearchFiles(const std::vector<std::string>& paths, int total) {
  progress_ = RunProgress(total, tick_());
  for (const std::string& path : paths) {
    view_.ShowStatus("Searching file: " + LowerAZ(path));
    io::File file;
    // Searching only reads, so a datafile the user may not change can be searched as well.
    file.Open(path, io::File::Mode::kReadOnly);
    if (CheckIO(42, 1)) return WalkEnd::kAbandoned;
    const int count = RecordCount(file);
    if (CheckIO(42, kSearchSizeSite)) return WalkEnd::kAbandoned;
    const WalkEnd end = Walk(file, count, [](int r) { return r; });
    if (end != WalkEnd::kDone) return end;
    // Nothing is lost when a file that was only read does not close cleanly.
    file.Close();
    io::TakeError();
    progress_.FileDone(count);
  }
  return WalkEnd::kDone;
}

WalkEnd SearchWalk::SearchIndex(io::File& datafile, const RecordIndex& index) {
  progress_ = RunProgress(index.Count(), tick_());
  return Walk(datafile, index.Count(), [&index](int r) { return index.At(r).position; });
}

WalkEnd SearchWalk::Walk(io::File& file, int count, const std::function<int(int)>& position) {
  for (int r = 0; r < count; ++r) {
    if (!view_.Running()) return WalkEnd::kStopped;
    progress_.Step(r, tick_, view_);
    // The gauge lets the events through: a Cancel taken there has closed the datafile.
    if (!view_.Running()) return WalkEnd::kStopped;
    ReadRecord(file, position(r), record_);
    if (CheckIO(72, kSearchReadSite)) return WalkEnd::kAbandoned;
    const bool matched = matcher_.Matches(record_);
    if (timeSlicing_) view_.TimeSlice();
    if (matched && view_.Running() && !Keep(r)) return WalkEnd::kAbandoned;
  }
  // A Cancel taken in the last record's time slice stops the run as well: no outputs.
  return view_.Running() ? WalkEnd::kDone : WalkEnd::kStopped;
}

bool SearchWalk::Keep(int r) {
  ++hits_;
  view_.ShowHits(hits_);
  if (sink_.hitList) sink_.hitList->push_back(r);
  if (sink_.resultDatafile) {
    WriteRecord(*sink_.resultDatafile, hits_ - 1, record_);
    if (CheckIO(47, 80)) return false;
    written_.Add(&record_, kRecordSize);
  }
  return true;
}

}  // namespace litdex
