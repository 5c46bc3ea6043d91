#pragma once
// Runs a reader over a small source and keeps what it gave.

#include <string>
#include <vector>

#include "data/record.h"
#include "import/interchange.h"

namespace litdex::testing {

struct Read {
  std::vector<LitRecord> records;
  std::vector<int> lines;  // where each record's entry began
  ImportReport report;

  const LitRecord& operator[](size_t i) const { return records.at(i); }
  std::string Field(size_t i, litdex::Field f) const { return GetField(records.at(i), f); }
  std::vector<std::string> Keywords(size_t i) const {
    std::vector<std::string> out;
    for (int k = 0; k < kKeywordCount; ++k) {
      if (!GetKeyword(records.at(i), k).empty()) out.push_back(GetKeyword(records.at(i), k));
    }
    return out;
  }
};

// `limit`: the sink refuses every record after that many.
inline Read ReadSource(InterchangeFormat format, const std::string& bytes, int limit = -1) {
  Read r;
  r.report = ReadInterchange(format, bytes, [&r, limit](const LitRecord& record, int line) {
    if (limit >= 0 && static_cast<int>(r.records.size()) >= limit) return false;
    r.records.push_back(record);
    r.lines.push_back(line);
    return true;
  });
  return r;
}

}  // namespace litdex::testing
