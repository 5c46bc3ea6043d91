/*
 * Reduces records to plain field sets that compare with ==, and runs a reader over an in-memory
 * download to collect them.
 */
#include "support/keeping_sink.h"

namespace litdex::testing {

ReadRecordFields FieldsOf(const LitRecord& record) {
  ReadRecordFields f{GetField(record, Field::kAuthors),  GetField(record, Field::kYear),
                     GetField(record, Field::kTitle),    GetField(record, Field::kJournal),
                     GetField(record, Field::kAbstract), {}};
  for (int k = 0; k < kKeywordCount; ++k) {
    // Empty slots are skipped and the rest close up: "a", "", "b" compares as {"a", "b"}.
    if (!GetKeyword(record, k).empty()) f.keywords.push_back(GetKeyword(record, k));
  }
  return f;
}

ReadRecordFields Fields(std::string authors, std::string year, std::string title,
                        std::string journal, std::string abstract,
                        std::vector<std::string> keywords) {
  return {std::move(authors), std::move(year),     std::move(title),
          std::move(journal), std::move(abstract), std::move(keywords)};
}

std::vector<ReadRecordFields> ReadAll(void (*reader)(BlockSource, RecordSink&),
                                      const std::string& download) {
  // stopAfter stays at the largest size_t, so Take keeps returning true and the reader gets no
  // request to stop.
  KeepingSink sink;
  reader(MemoryBlocks(download), sink);
  return sink.records;
}

}  // namespace litdex::testing
