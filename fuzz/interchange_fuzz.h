#pragma once
// What every reader's fuzz target does with an input: read it, then write what it took in each
// export format, so that the writers see whatever a reader can store.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "export/record_writer.h"
#include "import/interchange.h"

namespace litdex {

inline int FuzzReader(InterchangeFormat format, const uint8_t* data, size_t size) {
  std::vector<LitRecord> records;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const ImportReport report = ReadInterchange(format, bytes, [&](const LitRecord& r, int line) {
    if (line < 1) std::abort();
    records.push_back(r);
    return records.size() < 1000;
  });
  if (report.taken != static_cast<int>(records.size())) std::abort();
  for (const LitRecord& r : records) {
    // Every text ends inside its own field, so the fields after it are untouched.
    if (GetField(r, Field::kAuthors).size() > kAuthorsCapacity || r.authors[151] != '\0' ||
        r.status != 2 || r.publicationType < 1 || r.publicationType > 5)
      std::abort();
  }
  for (ExportFormat f : {ExportFormat::kRis, ExportFormat::kBibtex, ExportFormat::kCslJson})
    ExportRecords(f, records);
  return 0;
}

}  // namespace litdex
