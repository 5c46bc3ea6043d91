#include "tools/doubles.h"

#include <numeric>
#include <vector>

#include "data/datafile.h"
#include "data/messages.h"

namespace litdex {
namespace {

bool SameText(const LitRecord& a, const LitRecord& b, Field field) {
  return GetField(a, field) == GetField(b, field);
}

// The index as the scan sees it: the places of the entries not removed yet. Removing one moves
// only a small number, and the index itself drops all removed entries in one pass at the end.
class LiveEntries {
 public:
  explicit LiveEntries(RecordIndex& index)
      : index_(index), places_(static_cast<size_t>(index.Count())), removed_(places_.size()) {
    std::iota(places_.begin(), places_.end(), 0);
  }
  ~LiveEntries() { index_.DeleteMarked(removed_); }

  int Count() const { return static_cast<int>(places_.size()); }
  const IndexEntry& At(int i) const { return index_.At(places_[static_cast<size_t>(i)]); }
  void Remove(int i) {
    removed_[static_cast<size_t>(places_[static_cast<size_t>(i)])] = true;
    places_.erase(places_.begin() + i);
  }

 private:
  RecordIndex& index_;
  std::vector<int> places_;
  std::vector<bool> removed_;
};

}  // namespace

bool AgreeAsDoubles(const LitRecord& first, const LitRecord& second,
                    const DoublesOptions& options) {
  return SameText(first, second, Field::kJournal) &&
         (!options.title || SameText(first, second, Field::kTitle)) &&
         (!options.abstract || SameText(first, second, Field::kAbstract)) &&
         (!options.number || SameText(first, second, Field::kNumber));
}

ScanEnd EraseDoubles(io::File& file, RecordIndex& index, LitRecord& first, LitRecord& second,
                     Progress& progress, DoublesRun& run) {
  LiveEntries entries(index);
  GaugeSteps gauge(progress);
  // The bound is fixed here; places past the shrinking index are skipped.
  const int last = entries.Count() - 1;
  const auto removed = [&](int place, int keptPlace) {
    if (run.erasedPair) {
      const bool firstGoes = place < keptPlace;
      run.erasedPair(entries.At(keptPlace).position, firstGoes ? second : first,
                     entries.At(place).position, firstGoes ? first : second);
    }
    entries.Remove(place);
    ++run.erased;
    if (run.counted) run.counted(run.erased);
  };
  for (int j = 0; j <= last; ++j) {
    if (j >= entries.Count()) continue;
    if (entries.Count() > 1) {
      if (run.timeSlicing) progress.Pump();
      gauge.Show(j + 1, entries.Count() - 1);
    }
    int k = 1;
    for (;;) {
      if (progress.Cancelled()) return ScanEnd::kCancelled;
      if (j + k < entries.Count() && entries.At(j).Key() == entries.At(j + k).Key()) {
        if (!ReadRecord(file, entries.At(j).position, first) ||
            !ReadRecord(file, entries.At(j + k).position, second)) {
          CheckIO(kDoublesReadProblem, kDoublesReadSite);
          return ScanEnd::kReadFailed;
        }
        if (AgreeAsDoubles(first, second, run.options)) {
          const int answer = run.ask ? run.ask(first, second) : kDeleteSecond;
          if (answer == kDeleteSecond) {
            removed(j + k, j);
            --k;  // the entry that moved up into j + k comes next
          } else if (answer == kDeleteFirst) {
            removed(j, j + k);
            if (j >= entries.Count()) break;
            k = 0;  // the entry now at j is scanned from its first neighbour
          }
        }
      }
      ++k;
      // Entries whose authors differ only in letter case may lie between exact equals.
      if (j + k >= entries.Count() ||
          CompareKeys(entries.At(j).Key(), entries.At(j + k).Key()) != 0) {
        break;
      }
    }
  }
  return ScanEnd::kComplete;
}

}  // namespace litdex
