#pragma once
// Where a reader of a download hands the records it has read.

#include "data/record.h"

namespace litdex {

class RecordSink {
 public:
  virtual ~RecordSink() = default;
  // One citation, read whole; false stops the reading.
  virtual bool Take(const LitRecord& record) = 0;
  // Called between lines (MEDLINE) or citations (DSI), to let the desktop breathe.
  virtual void Between() {}
};

}  // namespace litdex
