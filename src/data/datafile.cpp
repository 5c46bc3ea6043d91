#include "data/datafile.h"

#include "data/messages.h"
#include "data/paths.h"

namespace litdex {

std::string CurrentDatafile::FullName() const {
  return ResolveName(Directory() + BaseName() + kDatafileExtension);
}

void CurrentDatafile::Name(const std::string& directory, const std::string& baseName) {
  settings.datafileDirectory.Set(directory);
  settings.datafileName.Set(baseName);
}

void CurrentDatafile::Forget() {
  openFlag = false;
  settings.datafileName.Set("");
  settings.datafileDirectory.Set("");
}

bool OpenDatafile(CurrentDatafile& datafile, DatafileAccess access) {
  datafile.file.Open(datafile.FullName(), access == DatafileAccess::kReadOnly
                                              ? io::File::Mode::kReadOnly
                                              : io::File::Mode::kReadWrite);
  if (CheckIO(42, 1)) {
    datafile.Forget();
    return false;
  }
  return true;
}

bool CloseDatafile(CurrentDatafile& datafile) {
  datafile.file.Close();
  return !CheckIO(41, 2);
}

bool ReadRecord(io::File& file, int position, LitRecord& record) {
  return file.Seek(static_cast<int64_t>(position) * kRecordSize) && file.Read(&record, kRecordSize);
}

bool ReadRecordAt(io::File& file, int position, LitRecord& record) {
  return file.ReadAt(static_cast<int64_t>(position) * kRecordSize, &record, kRecordSize);
}

bool WriteRecord(io::File& file, int position, const LitRecord& record) {
  return file.Seek(static_cast<int64_t>(position) * kRecordSize) &&
         file.Write(&record, kRecordSize);
}

int RecordCount(io::File& file) {
  const int64_t size = file.Size();
  return size < 0 ? -1 : static_cast<int>(size / static_cast<int64_t>(kRecordSize));
}

bool AppendRecord(io::File& file, const LitRecord& record, int& position) {
  const int count = RecordCount(file);
  if (count < 0) return false;
  position = count;
  return WriteRecord(file, position, record);
}

bool CreateDatafile(CurrentDatafile& datafile, const std::string& directory,
                    const std::string& baseName) {
  if (!CheckSettingsName(directory, baseName)) {
    datafile.Forget();
    return false;
  }
  datafile.Name(directory, baseName);
  datafile.file.Open(datafile.FullName(), io::File::Mode::kCreate);
  if (CheckIO(55, 33)) {
    datafile.Forget();
    return false;
  }
  return true;
}

bool DatafileExists(const std::string& fullName) {
  io::File file;
  const bool exists = file.Open(fullName, io::File::Mode::kReadWrite) && file.Close();
  io::TakeError();
  return exists;
}

}  // namespace litdex
