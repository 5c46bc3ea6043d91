#pragma once
// What every reader's fuzz target does with an input: read it, then write what it took in each
// export format, so that the writers see whatever a reader can store.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "checking_sink.h"
#include "export/record_writer.h"
#include "import/interchange.h"

namespace litdex {

inline int FuzzReader(InterchangeFormat format, const uint8_t* data, size_t size) {
  CheckingSink check(true);
  std::vector<LitRecord> records;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const ImportReport report = ReadInterchange(format, bytes, [&](const LitRecord& r, int line) {
    if (line < 1 || !check.Take(r)) std::abort();
    records.push_back(r);
    return records.size() < 1000;
  });
  if (report.taken != static_cast<int>(records.size())) std::abort();
  for (ExportFormat f : {ExportFormat::kRis, ExportFormat::kBibtex, ExportFormat::kCslJson})
    ExportRecords(f, records);
  return 0;
}

}  // namespace litdex
