#pragma once
// Datafiles of records with keywords and abstracts, made to order for the keyword tests, and the
// current datafile loaded as the program has it.

#include <string>
#include <vector>

#include "data/datafile.h"
#include "data/load_save.h"
#include "data/record.h"
#include "data/record_index.h"
#include "support/temp_dir.h"

namespace litdex::testing {

struct KeywordRecord {
  std::string authors;
  std::string number;
  std::vector<std::string> keywords;
  std::string title = "";
  std::string abstract = "";
};

inline LitRecord MakeKeywordRecord(const KeywordRecord& fields) {
  LitRecord r;
  ClearRecord(r);
  SetField(r, Field::kAuthors, fields.authors);
  SetField(r, Field::kNumber, fields.number);
  SetField(r, Field::kTitle, fields.title);
  SetField(r, Field::kAbstract, fields.abstract);
  for (size_t k = 0; k < fields.keywords.size() && k < kKeywordCount; ++k) {
    SetKeyword(r, static_cast<int>(k), fields.keywords[k]);
  }
  return r;
}

// Records that use `distinct` different keywords ("K00000" on), ten to a record, each once; the
// authors ("A00000" on) keep the records in file order in the index.
inline std::vector<KeywordRecord> RecordsWithDistinctKeywords(size_t distinct) {
  const auto numbered = [](char letter, size_t n) {
    const std::string digits = std::to_string(n);
    return letter + std::string(5 - digits.size(), '0') + digits;
  };
  std::vector<KeywordRecord> records;
  for (size_t k = 0; k < distinct; ++k) {
    if (k % kKeywordCount == 0) {
      records.push_back({numbered('A', records.size()), std::to_string(records.size() + 1), {}});
    }
    records.back().keywords.push_back(numbered('K', k));
  }
  return records;
}

inline void WriteKeywordDatafile(const std::string& path,
                                 const std::vector<KeywordRecord>& records) {
  std::string bytes;
  for (const KeywordRecord& fields : records) {
    const LitRecord r = MakeKeywordRecord(fields);
    bytes.append(reinterpret_cast<const char*>(&r), sizeof r);
  }
  WriteBytes(path, bytes);
}

// The ten keyword slots of every record of a datafile, in file order.
inline std::vector<std::vector<std::string>> KeywordsInFile(const std::string& path) {
  const std::string bytes = ReadBytes(path);
  std::vector<std::vector<std::string>> all;
  for (size_t at = 0; at + kRecordSize <= bytes.size(); at += kRecordSize) {
    LitRecord r;
    bytes.copy(reinterpret_cast<char*>(&r), kRecordSize, at);
    std::vector<std::string> keywords;
    for (int k = 0; k < kKeywordCount; ++k) keywords.push_back(GetKeyword(r, k));
    all.push_back(keywords);
  }
  return all;
}

// "books.lxf" in a directory of its own, loaded into the index.
struct LoadedBooks {
  explicit LoadedBooks(const std::vector<KeywordRecord>& records) {
    WriteKeywordDatafile(dir.File("books.lxf"), records);
    datafile.Name(dir.Path(), "books");
    datafile.openFlag = true;
    NoProgress progress;
    LoadDatafile(datafile, index, progress);
  }
  std::string File() const { return dir.File("books.lxf"); }

  TempDir dir;
  Settings settings = DefaultSettings(dir.Path());
  CurrentDatafile datafile{settings};
  RecordIndex index;
};

}  // namespace litdex::testing
