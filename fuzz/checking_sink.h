#pragma once
// What the reader fuzzers check of every record they are given: each field within its capacity,
// and a year of at most the four characters the readers take. The readers of today's citation
// formats may also give a year as written (up to the field's 8), a number and any type.
#include <cstdlib>

#include "import/record_sink.h"

namespace litdex {

class CheckingSink : public RecordSink {
 public:
  explicit CheckingSink(bool citationFormats = false) : citationFormats_(citationFormats) {}

  bool Take(const LitRecord& record) override {
    const struct {
      Field field;
      size_t most;
    } limits[] = {{Field::kAuthors, kAuthorsCapacity},
                  {Field::kYear, citationFormats_ ? kYearCapacity : 4},
                  {Field::kTitle, kTitleCapacity},
                  {Field::kJournal, kJournalCapacity},
                  {Field::kNumber, citationFormats_ ? kNumberCapacity : 0},
                  {Field::kAbstract, kAbstractCapacity}};
    for (const auto& limit : limits) {
      if (GetField(record, limit.field).size() > limit.most) std::abort();
    }
    for (int k = 0; k < kKeywordCount; ++k) {
      if (GetKeyword(record, k).size() > kKeywordCapacity) std::abort();
    }
    const bool typeKnown = citationFormats_
                               ? record.publicationType >= 1 && record.publicationType <= 5
                               : record.publicationType == 1;
    if (!typeKnown || record.status != 2) std::abort();
    return true;
  }

 private:
  bool citationFormats_;
};

}  // namespace litdex
