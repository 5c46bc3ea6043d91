#pragma once
// What the reader fuzzers check of every record they are given: each field within its capacity,
// and a year of at most the four characters the readers take.
#include <cstdlib>

#include "import/record_sink.h"

namespace litdex {

class CheckingSink : public RecordSink {
 public:
  bool Take(const LitRecord& record) override {
    const struct {
      Field field;
      size_t most;
    } limits[] = {{Field::kAuthors, kAuthorsCapacity},
                  {Field::kYear, 4},
                  {Field::kTitle, kTitleCapacity},
                  {Field::kJournal, kJournalCapacity},
                  {Field::kNumber, 0},
                  {Field::kAbstract, kAbstractCapacity}};
    for (const auto& limit : limits) {
      if (GetField(record, limit.field).size() > limit.most) std::abort();
    }
    for (int k = 0; k < kKeywordCount; ++k) {
      if (GetKeyword(record, k).size() > kKeywordCapacity) std::abort();
    }
    if (record.publicationType != 1 || record.status != 2) std::abort();
    return true;
  }
};

}  // namespace litdex
