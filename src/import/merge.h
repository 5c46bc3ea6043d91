#pragma once
// Merging another datafile: its records copied byte for byte to the end of the current one,
// all of them or those at the positions of a selections file.

#include <cstdint>
#include <string>
#include <vector>

#include "import/import_target.h"

namespace litdex {

class MergeObserver {
 public:
  virtual ~MergeObserver() = default;
  // Before each record (time-slicing).
  virtual void Between() {}
  // After each record copied, with the count so far.
  virtual void Copied(int /*count*/) {}
};

// Copies every record of the source datafile, each appended on its own (the datafile opened
// and closed around it). Stops at the first failure, after its message; what was copied stays.
// False when it stopped early.
bool MergeAll(const std::string& source, ImportTarget& target, MergeObserver& observer);
// The same for the records at the positions the selections file holds, in its order.
bool MergeSelected(const std::string& source, const std::string& selections, ImportTarget& target,
                   MergeObserver& observer);

// Writes the positions as 16-bit little-endian numbers (messages 75 and 76 on failure).
bool WriteSelections(const std::string& path, const std::vector<uint16_t>& positions);

// A place for the selections file that only this process uses: a new directory of its own in
// the temporary directory, with "numbers.tmp" inside; both are removed when this ends.
class SelectionsFile {
 public:
  SelectionsFile();
  ~SelectionsFile();
  SelectionsFile(const SelectionsFile&) = delete;
  SelectionsFile& operator=(const SelectionsFile&) = delete;

  // The file's path; in a directory that does not exist when none could be made, so that
  // creating the file fails and is reported.
  const std::string& Path() const { return path_; }

 private:
  std::string directory_;
  std::string path_;
};

}  // namespace litdex
