#pragma once
// What the reader tests share: a sink that keeps the records it is given.

#include <string>
#include <vector>

#include "import/line_reader.h"
#include "import/record_sink.h"

namespace litdex::testing {

// The fields of a record that a reader fills, for comparing.
struct ReadRecordFields {
  std::string authors, year, title, journal, abstract;
  std::vector<std::string> keywords;
  bool operator==(const ReadRecordFields&) const = default;
};

ReadRecordFields FieldsOf(const LitRecord& record);
ReadRecordFields Fields(std::string authors, std::string year, std::string title,
                        std::string journal, std::string abstract = "",
                        std::vector<std::string> keywords = {});

class KeepingSink : public RecordSink {
 public:
  bool Take(const LitRecord& record) override {
    records.push_back(FieldsOf(record));
    typesAndStatus.push_back(record.publicationType * 10 + record.status);
    return records.size() < stopAfter;
  }
  std::vector<ReadRecordFields> records;
  std::vector<int> typesAndStatus;
  size_t stopAfter = static_cast<size_t>(-1);
};

// The records a reader gives for a download held in memory.
std::vector<ReadRecordFields> ReadAll(void (*reader)(BlockSource, RecordSink&),
                                      const std::string& download);

}  // namespace litdex::testing
