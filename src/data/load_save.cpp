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

void WarnIndexFull() {
  Beep(0);
  MessageBox(MessageText(91), MessageText(23), kMbOk | kMbIconExclamation | kMbTaskModal);
}

// A failed save leaves no temporary file behind; its removal is best effort.
void DiscardTemporary(io::File& temporary) {
  temporary.Close();
  io::Erase(temporary.Path());
  io::TakeError();
}

}  // namespace

bool LoadDatafile(CurrentDatafile& datafile, RecordIndex& index, Progress& progress) {
  if (!OpenDatafile(datafile)) return false;
  const int total = GaugeTotal(datafile.file.Path());
  int records = RecordCount(datafile.file);
  io::TakeError();
  if (records < 0) records = 0;
  const int room = RecordIndex::kMaxEntries - index.Count();
  const int loadable = records < room ? records : room;
  GaugeSteps gauge(progress, total);
  std::vector<IndexEntry> entries;
  entries.reserve(static_cast<size_t>(loadable));
  auto record = std::make_unique<LitRecord>();
  bool complete = true;
  for (int i = 0; i < loadable; ++i) {
    if (datafile.settings.timeSlicing) progress.Pump();
    gauge.Show(i);
    ReadRecord(datafile.file, i, *record);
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
    WarnIndexFull();
  }
  return complete && closed;
}

bool SaveDatafile(CurrentDatafile& datafile, RecordIndex& index, Progress& progress) {
  // A datafile reached through a link is replaced where it really lies, and keeps its
  // permissions.
  const std::string path = io::RealPath(datafile.FullName());
  const SplitName name = SplitPath(path);
  std::string temporaryName = name.directory + name.baseName + ".tmp";
  if (temporaryName == path) temporaryName += ".tmp";  // a link to a file named *.tmp
  io::File temporary;
  temporary.Open(temporaryName, io::File::Mode::kCreate);
  if (CheckIO(55, 12)) return false;
  io::CopyMode(path, temporary.Path());
  if (!OpenDatafile(datafile)) {
    DiscardTemporary(temporary);
    return false;
  }
  GaugeSteps gauge(progress, GaugeTotal(path));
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
      DiscardTemporary(temporary);
      return false;
    }
    WriteRecord(temporary, i, *record);
    if (CheckIO(74, 75)) {
      CloseDatafile(datafile);
      DiscardTemporary(temporary);
      return false;
    }
  }
  if (!CloseDatafile(datafile)) {
    DiscardTemporary(temporary);
    return false;
  }
  // The new file must be on disk before it replaces the old one.
  temporary.Sync();
  if (CheckIO(47, 13)) {
    DiscardTemporary(temporary);
    return false;
  }
  temporary.Close();
  CheckIO(41, 15);
  io::Rename(temporary.Path(), path);
  if (CheckIO(47, 14)) {
    io::Erase(temporary.Path());
    io::TakeError();
    return false;
  }
  io::SyncDirectory(name.directory);
  io::TakeError();
  for (int i = 0; i < count; ++i) index.At(i).position = i;
  if (index.TailCount() > 0) index.SetTail(count, index.TailCount());
  return true;
}

}  // namespace litdex
