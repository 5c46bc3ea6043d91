#pragma once
// A printer for dialog tests: while it lives, every print job runs through the program's own
// print host (abort dialog included) onto the recording device, and its lines are kept as the
// scenario transcript shows them ("print start \"T\"", "print 1 4 10 \"text\"", ...).

#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace litdex {
class PrintHost;
}

namespace litdex::testing {

class RecordedPrinter {
 public:
  // WIN.INI lives in a directory of the printer's own, naming a default printer, unless
  // `withPrinter` is false: then there is no printer at all.
  explicit RecordedPrinter(bool withPrinter = true);
  ~RecordedPrinter();
  RecordedPrinter(const RecordedPrinter&) = delete;
  RecordedPrinter& operator=(const RecordedPrinter&) = delete;

  std::vector<std::string> lines;

 private:
  TempDir windows_;
  std::string previousWindowsDirectory_;
  PrintHost* previousHost_;
};

}  // namespace litdex::testing
