#include "tools/doubles.h"

#include "data/datafile.h"
#include "data/messages.h"

namespace litdex {
namespace {

bool SameText(const LitRecord& a, const LitRecord& b, Field field) {
  return GetField(a, field) == GetField(b, field);
}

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
  GaugeSteps gauge(progress);
  // The bound is fixed here; places past the shrinking index are skipped.
  const int last = index.Count() - 1;
  const auto removed = [&](int place) {
    index.DeleteAt(place);
    ++run.erased;
    if (run.counted) run.counted(run.erased);
  };
  for (int j = 0; j <= last; ++j) {
    if (j >= index.Count()) continue;
    if (index.Count() > 1) {
      if (run.timeSlicing) progress.Pump();
      gauge.Show(j + 1, index.Count() - 1);
    }
    int k = 1;
    for (;;) {
      if (progress.Cancelled()) return ScanEnd::kCancelled;
      if (j + k < index.Count() && index.At(j).Key() == index.At(j + k).Key()) {
        if (!ReadRecord(file, index.At(j).position, first) ||
            !ReadRecord(file, index.At(j + k).position, second)) {
          CheckIO(kDoublesReadProblem, kDoublesReadSite);
          return ScanEnd::kReadFailed;
        }
        if (AgreeAsDoubles(first, second, run.options)) {
          const int answer = run.ask ? run.ask(first, second) : kDeleteSecond;
          if (answer == kDeleteSecond) {
            removed(j + k);
            --k;  // the entry that moved up into j + k comes next
          } else if (answer == kDeleteFirst) {
            removed(j);
            if (j >= index.Count()) break;
            k = 0;  // the entry now at j is scanned from its first neighbour
          }
        }
      }
      ++k;
      // Entries whose authors differ only in letter case may lie between exact equals.
      if (j + k >= index.Count() || CompareKeys(index.At(j).Key(), index.At(j + k).Key()) != 0) {
        break;
      }
    }
  }
  return ScanEnd::kComplete;
}

}  // namespace litdex
