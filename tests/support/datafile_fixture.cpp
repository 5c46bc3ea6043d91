#include "support/datafile_fixture.h"

#include "support/temp_dir.h"

namespace litdex::testing {

LitRecord MakeRecord(const RecordSpec& spec) {
  LitRecord r;
  ClearRecord(r);
  SetField(r, Field::kAuthors, spec.authors);
  SetField(r, Field::kNumber, spec.number);
  SetField(r, Field::kTitle, spec.title);
  return r;
}

void WriteDatafile(const std::string& path, const std::vector<RecordSpec>& records) {
  std::string bytes;
  for (const RecordSpec& spec : records) {
    const LitRecord r = MakeRecord(spec);
    bytes.append(reinterpret_cast<const char*>(&r), sizeof r);
  }
  WriteBytes(path, bytes);
}

std::vector<std::string> AuthorsInFile(const std::string& path) {
  const std::string bytes = ReadBytes(path);
  std::vector<std::string> authors;
  for (size_t at = 0; at + kRecordSize <= bytes.size(); at += kRecordSize) {
    LitRecord r;
    bytes.copy(reinterpret_cast<char*>(&r), kRecordSize, at);
    authors.push_back(GetField(r, Field::kAuthors));
  }
  return authors;
}

}  // namespace litdex::testing
