#pragma once
// The search keys of earlier searches, most recent first, kept from run to run in the history
// file of the working directory.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace litdex {

inline constexpr const char* kHistoryFileName = "histlist.lx4";
inline constexpr size_t kMaxHistoryEntryLength = 51;

// Unbounded: a search adds at most five keys, and only the user's deletions remove any.
class HistoryList {
 public:
  const std::vector<std::string>& Entries() const { return entries_; }
  // Puts the key first unless it already is the first entry. Keys are cut to 51 characters.
  void Add(std::string_view key);
  void RemoveAt(size_t i);
  void Assign(std::vector<std::string> entries);

 private:
  std::vector<std::string> entries_;
};

// Replaces the list by the entries of the history file. A missing file gives an empty list and a
// read error keeps the entries read before it; neither is reported.
void ReadHistoryFile(const std::string& workingDirectory, HistoryList& list);

// Writes the list to the history file through a temporary file, so that a failure (reported to
// the user) leaves the old history in place. True when the file was written.
bool WriteHistoryFile(const std::string& workingDirectory, const HistoryList& list);

}  // namespace litdex
