#include "data/load_save.h"

#include <cmath>
#include <memory>
#include <vector>

#include "data/messages.h"
#include "data/paths.h"

namespace litdex {
namespace {

// The record count a directory listing gives, rounded as the gauge expects (0 when unknown).
int GaugeTotal(const std::string& path) {
  const double size = static_cast<double>(io::FileSize(path));
  return static_cast<int>(std::round(size / static_cast<double>(kRecordSize)));
}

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
  if (!OpenDatafile(datafile, access)) return false;
  const int total = GaugeTotal(datafile.file.Path());
  int records = RecordCount(datafile.file);
  io::TakeError();
  if (records < 0) records = 0;
  const int room = RecordIndex::kMaxEntries - index.Count();
  const int loadable = records < room ? records : room;
  GaugeSteps gauge(progress, total);
  std::vector<IndexEntry> entries;
  entries.reserve(static_cast<size_t>(loadable));
  RecordStream stream(datafile.file, 0, loadable);
  bool complete = true;
  for (int i = 0; i < loadable; ++i) {
    if (datafile.settings.timeSlicing) progress.Pump();
    gauge.Show(i);
    const LitRecord* record = stream.Next();
    if (CheckIO(72, 63)) {
      complete = false;
      break;
    }
    entries.emplace_back(*record, i, RecordNumber(*record));
  }
  index.InsertAll(std::move(entries));
  const bool closed = CloseDatafile(datafile);
  if (complete && loadable < records) {
    index.SetTail(loadable, records - loadable);
    ShowWarning(91);
  }
  return complete && closed;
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
  for (int i = 0; i < count; ++i) index.At(i).position = i;
  if (index.TailCount() > 0) index.SetTail(count, index.TailCount());
  return true;
}

}  // namespace litdex
