#include "data/load_save.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "data/messages.h"
#include "data/paths.h"
#include "data/shares.h"

namespace litdex {
namespace {

// The record count a directory listing gives, rounded as the gauge expects (0 when unknown).
int GaugeTotal(const std::string& path) {
  const double size = static_cast<double>(io::FileSize(path));
  return static_cast<int>(std::round(size / static_cast<double>(kRecordSize)));
}

// What a load reads: the file's whole records, as many as the index has room for.
struct LoadPlan {
  int records = 0;
  int loadable = 0;
  io::FileIdentity opened;  // the file as it was when the load began
  std::string name;
};

LoadPlan PlanLoad(CurrentDatafile& datafile, const RecordIndex& index) {
  LoadPlan plan;
  plan.opened = datafile.file.Identity();
  plan.name = datafile.file.Path();
  plan.records = std::max(RecordCount(datafile.file), 0);
  io::TakeError();
  plan.loadable = std::min(plan.records, RecordIndex::kMaxEntries - index.Count());
  return plan;
}

// Puts what was read into the index and closes the file; a whole load of a file too long for the
// index keeps the rest as its tail, with the warning. A load stopped by a read error keeps the
// records from the unread one on as the tail as well, so that a later save cannot drop them: it
// rewrites them all, or fails on the same record and leaves the file as it is.
bool EndLoad(CurrentDatafile& datafile, RecordIndex& index, const LoadPlan& plan,
             std::vector<IndexEntry> entries, bool complete) {
  const int read = static_cast<int>(entries.size());
  index.InsertAll(std::move(entries));
  const bool closed = CloseDatafile(datafile);
  // The list stands for the file as it was opened: a change by another program while it was read
  // (a tool's read does not lock) shows at the next open.
  datafile.listIdentity = plan.opened;
  datafile.listName = plan.name;
  if (!complete) {
    index.SetTail(read, plan.records - read);
  } else if (plan.loadable < plan.records) {
    index.SetTail(plan.loadable, plan.records - plan.loadable);
    ShowWarning(91);
  }
  return complete && closed;
}

// Opens the datafile to make its record list anew: the list it replaces is no longer checked.
bool OpenList(CurrentDatafile& datafile, DatafileAccess access) {
  datafile.listIdentity = {};
  return OpenDatafile(datafile, access);
}

// Where a share of a shared load failed to read.
struct ShareFailure {
  int position = 0;
  int error = 0;  // 0 when every record of the share was read
};

}  // namespace

bool DatafileReplacement::Begin(const std::string& datafileName) {
  replacement_.Begin(datafileName, io::Replacement::Naming::kExtensionReplaced);
  return !CheckIO(55, 12);
}

bool DatafileReplacement::Commit() {
  // The new file must be on disk before it replaces the old one.
  replacement_.Sync();
  if (CheckIO(47, 13)) {
    Discard();
    return false;
  }
  replacement_.Close();
  CheckIO(41, 15);
  replacement_.Rename();
  if (CheckIO(47, 14)) {
    Discard();
    return false;
  }
  return true;
}

void DatafileReplacement::Discard() {
  replacement_.Discard();
  io::TakeError();
}

bool LoadDatafile(CurrentDatafile& datafile, RecordIndex& index, Progress& progress,
                  DatafileAccess access) {
  if (!OpenList(datafile, access)) return false;
  const int total = GaugeTotal(datafile.file.Path());
  const LoadPlan plan = PlanLoad(datafile, index);
  GaugeSteps gauge(progress, total);
  std::vector<IndexEntry> entries;
  entries.reserve(static_cast<size_t>(plan.loadable));
  RecordStream stream(datafile.file, 0, plan.loadable);
  bool complete = true;
  for (int i = 0; i < plan.loadable; ++i) {
    if (datafile.settings.timeSlicing) progress.Pump();
    gauge.Show(i);
    const LitRecord* record = stream.Next();
    if (CheckIO(72, 63)) {
      complete = false;
      break;
    }
    entries.emplace_back(*record, i, RecordNumber(*record));
  }
  return EndLoad(datafile, index, plan, std::move(entries), complete);
}

bool LoadDatafileShared(CurrentDatafile& datafile, RecordIndex& index, RecordVisitor& visitor,
                        DatafileAccess access) {
  if (!OpenList(datafile, access)) return false;
  const LoadPlan plan = PlanLoad(datafile, index);
  const auto loadable = static_cast<size_t>(plan.loadable);
  const int shares = SharesFor(loadable, kRecordsPerShare);
  std::vector<IndexEntry> entries(loadable);
  visitor.Start(plan.loadable, shares);
  std::vector<ShareFailure> failures(static_cast<size_t>(shares));
  RunShares(shares, [&](int t) {
    const auto [first, end] = Share(loadable, t, shares);
    const auto from = static_cast<int>(first);
    const auto to = static_cast<int>(end);
    RecordStream stream(datafile.file, from, to - from);
    for (int position = from; position < to; ++position) {
      const LitRecord* record = stream.Next();
      if (!record) {
        failures[static_cast<size_t>(t)] = {position, io::TakeError()};
        return;
      }
      entries[static_cast<size_t>(position)] = IndexEntry(*record, position, RecordNumber(*record));
      visitor.Visit(t, position, *record);
    }
  });
  bool complete = true;
  for (const ShareFailure& failure : failures) {
    if (failure.error != 0) {
      entries.resize(static_cast<size_t>(failure.position));
      io::SetError(failure.error);
      CheckIO(72, 63);
      complete = false;
      break;
    }
  }
  return EndLoad(datafile, index, plan, std::move(entries), complete);
}

bool SaveDatafile(CurrentDatafile& datafile, RecordIndex& index, Progress& progress) {
  DatafileReplacement replacement;
  if (!replacement.Begin(datafile.FullName())) return false;
  io::File& temporary = replacement.Temporary();
  if (!OpenDatafile(datafile)) {
    replacement.Discard();
    return false;
  }
  GaugeSteps gauge(progress, GaugeTotal(replacement.Target()));
  auto record = std::make_unique<LitRecord>();
  const int count = index.Count();
  const int written = count + index.TailCount();
  for (int i = 0; i < written; ++i) {
    if (datafile.settings.timeSlicing) progress.Pump();
    gauge.Show(i + 1);
    const int from = i < count ? index.At(i).position : index.TailStart() + (i - count);
    ReadRecord(datafile.file, from, *record);
    if (CheckIO(72, 62)) {
      CloseDatafile(datafile);
      replacement.Discard();
      return false;
    }
    WriteRecord(temporary, i, *record);
    if (CheckIO(74, 75)) {
      CloseDatafile(datafile);
      replacement.Discard();
      return false;
    }
  }
  if (!CloseDatafile(datafile)) {
    replacement.Discard();
    return false;
  }
  if (!replacement.Commit()) return false;
  datafile.listIdentity = replacement.Replaced();
  datafile.listName = datafile.FullName();
  for (int i = 0; i < count; ++i) index.At(i).position = i;
  if (index.TailCount() > 0) index.SetTail(count, index.TailCount());
  return true;
}

}  // namespace litdex
