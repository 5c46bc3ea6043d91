#pragma once
// Small datafiles made to order for tests.

#include <string>
#include <vector>

#include "data/record.h"

namespace litdex::testing {

struct RecordSpec {
  std::string authors;
  std::string number;
  std::string title = "";
  std::string journal = "";
  std::string abstract = "";
  std::string year = "";
  std::vector<std::string> keywords = {};
};

LitRecord MakeRecord(const RecordSpec& fields);
// Writes the records back to back as a datafile.
void WriteDatafile(const std::string& path, const std::vector<RecordSpec>& records);
// The authors of each whole record of a datafile, in file order.
std::vector<std::string> AuthorsInFile(const std::string& path);

}  // namespace litdex::testing
