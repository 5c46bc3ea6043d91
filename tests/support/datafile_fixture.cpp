/*
 * Builds datafiles as raw LitRecord images laid end to end, with no header between or before them,
 * and reads authors back by stepping through that same layout.
 */
#include "support/datafile_fixture.h"

#include "support/temp_dir.h"

namespace litdex::testing {

LitRecord MakeRecord(const RecordSpec& fields) {
  LitRecord r;
  ClearRecord(r);
  SetField(r, Field::kAuthors, fields.authors);
  SetField(r, Field::kNumber, fields.number);
  SetField(r, Field::kTitle, fields.title);
  SetField(r, Field::kJournal, fields.journal);
  SetField(r, Field::kAbstract, fields.abstract);
  SetField(r, Field::kYear, fields.year);
  // Keywords past kKeywordCount are dropped silently, so a spec with too many still gives a valid
  // record.
  for (size_t k = 0; k < fields.keywords.size() && k < kKeywordCount; ++k) {
    SetKeyword(r, static_cast<int>(k), fields.keywords[k]);
  }
  return r;
}

void WriteDatafile(const std::string& path, const std::vector<RecordSpec>& records) {
  std::string bytes;
  for (const RecordSpec& fields : records) {
    const LitRecord r = MakeRecord(fields);
    bytes.append(reinterpret_cast<const char*>(&r), sizeof r);
  }
  WriteBytes(path, bytes);
}

std::vector<std::string> AuthorsInFile(const std::string& path) {
  const std::string bytes = ReadBytes(path);
  std::vector<std::string> authors;
  // Only whole records are read: two and a half records' worth of bytes gives two authors, and an
  // empty file gives none.
  for (size_t at = 0; at + kRecordSize <= bytes.size(); at += kRecordSize) {
    LitRecord r;
    bytes.copy(reinterpret_cast<char*>(&r), kRecordSize, at);
    authors.push_back(GetField(r, Field::kAuthors));
  }
  return authors;
}

}  // namespace litdex::testing
