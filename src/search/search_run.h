#pragma once
// The walk of a search run over the records: every record of the chosen datafiles (files mode)
// or of the current datafile through its record index (active mode) is tested against the
// query, while the rate and the gauge show how far the run has come. The records found go to
// the result datafile or, in active mode, into the search hit list.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/io.h"
#include "data/record.h"
#include "data/record_index.h"
#include "search/matching.h"
#include "search/result_datafiles.h"

namespace litdex {

// The result datafiles the run writes its hits into: "search" + N + ".lxf".
inline constexpr const char* kResultDatafilePrefix = "search";

// Site codes of our own for the run's failures that the older program did not report.
inline constexpr int kSearchReadSite = 120;    // reading a record being searched (72)
inline constexpr int kSearchSizeSite = 121;    // a datafile's size or record count (42)
inline constexpr int kResultCreateSite = 122;  // creating the result datafile (47)
inline constexpr int kResultCloseSite = 123;   // closing the result datafile (47)
inline constexpr int kResultEraseSite = 124;   // erasing an empty result datafile (47)

// What the walk shows and asks of the dialog it runs in.
class SearchRunView {
 public:
  virtual ~SearchRunView() = default;
  virtual void ShowStatus(const std::string& text) = 0;  // the status line
  virtual void ShowRate(int recordsPerSecond) = 0;
  // Moves the gauge on when the whole percentage has grown past the last one shown.
  virtual void ShowPercent(int percent) = 0;
  virtual void ShowHits(int hits) = 0;
  // Called after each record's test when time-slicing is on.
  virtual void TimeSlice() = 0;
  // Cleared by the dialog's Cancel while the walk lets events through.
  virtual bool Running() const = 0;
};

// The rate of records per second (refreshed on every 14th record) and the gauge percentage
// (shown only when the whole percentage grows), from the records done in the earlier files and
// in this one.
class RunProgress {
 public:
  // `total` is the number of records the run expects; nothing is shown while it is 0.
  RunProgress(int total, int64_t startTick) : total_(total), startTick_(startTick) {}

  // Before record r (from 0) of the current file; the clock is read only for a new rate.
  void Step(int r, const std::function<int64_t()>& tick, SearchRunView& view);
  // The current file is done: its records count as examined in earlier files.
  void FileDone(int recordCount) { earlier_ += recordCount; }

 private:
  int total_;
  int64_t startTick_;
  int earlier_ = 0;
  int lastRate_ = 0;
  int rateCounter_ = 1;
  int lastPercent_ = 0;
};

// The records of datafiles that `bytes` bytes hold, rounded to the nearest whole record.
int RecordsInBytes(int64_t bytes);

enum class WalkEnd {
  kDone,       // every record tested
  kStopped,    // the running flag was cleared
  kAbandoned,  // an I/O failure, already reported
};

// One search walk: the query made ready, where the hits go, and what it counts.
class SearchWalk {
 public:
  struct Sink {
    io::File* resultDatafile = nullptr;   // appended to as found (files mode, active with load)
    std::vector<int>* hitList = nullptr;  // record index positions (active mode)
  };

  SearchWalk(RecordMatcher& matcher, LitRecord& record, SearchRunView& view,
             std::function<int64_t()> tick, bool timeSlicing, Sink sink);

  // Files mode: each datafile in turn, opened for reading. "Searching file: " and the path in
  // lower case show in the status line. `total` is the run's expected record count.
  WalkEnd SearchFiles(const std::vector<std::string>& paths, int total);
  // Active modes: the records of the open datafile at the positions the index entries hold, in
  // index order.
  WalkEnd SearchIndex(io::File& datafile, const RecordIndex& index);

  int Hits() const { return hits_; }
  // What the walk has written into the result datafile.
  const Fingerprint& Written() const { return written_; }

 private:
  // Tests the records 0..count-1 of `file`, the position of record r given by `position`.
  WalkEnd Walk(io::File& file, int count, const std::function<int(int)>& position);
  bool Keep(int r);

  RecordMatcher& matcher_;
  LitRecord& record_;
  SearchRunView& view_;
  std::function<int64_t()> tick_;
  bool timeSlicing_;
  Sink sink_;
  RunProgress progress_{0, 0};
  int hits_ = 0;
  Fingerprint written_;
};

}  // namespace litdex
