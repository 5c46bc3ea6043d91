/*
 * Keeps a list of text entries with the newest first and stores it as a file of CRLF-ended lines
 * under the working directory. Entries are cut to the length limit both when added and when a
 * whole list is assigned, as after reading.
 */
#include "search/history.h"

#include <utility>

#include "data/io.h"
#include "data/messages.h"
#include "data/paths.h"

namespace litdex {
namespace {

constexpr int kWriteProblem = 90;
constexpr int kWriteSite = 19;

// An entry holds 51 characters; a longer line (written by another program) keeps its start.
std::string Cut(std::string_view text) {
  return std::string(text.substr(0, kMaxHistoryEntryLength));
}

// The file name is appended as it is, so workingDirectory has to bring its own trailing separator.
std::string HistoryPath(const std::string& workingDirectory) {
  return ResolveName(workingDirectory + kHistoryFileName);
}

}  // namespace

// Only a repeat of the newest entry is dropped, compared after cutting; adding B to A, B gives B,
// A, B.
void HistoryList::Add(std::string_view key) {
  std::string entry = Cut(key);
  if (!entries_.empty() && entries_.front() == entry) return;
  entries_.insert(entries_.begin(), std::move(entry));
}

void HistoryList::RemoveAt(size_t i) {
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
}

void HistoryList::Assign(std::vector<std::string> entries) {
  for (std::string& entry : entries) entry = Cut(entry);
  entries_ = std::move(entries);
}

void ReadHistoryFile(const std::string& workingDirectory, HistoryList& list) {
  std::vector<std::string> entries;
  io::TextReader reader;
  if (reader.Open(HistoryPath(workingDirectory))) {
    std::string line;
    while (reader.ReadLine(line)) entries.push_back(line);
    reader.Close();
  }
  io::TakeError();
  list.Assign(std::move(entries));
}

bool WriteHistoryFile(const std::string& workingDirectory, const HistoryList& list) {
  const std::string path = HistoryPath(workingDirectory);
  std::string text;
  for (const std::string& entry : list.Entries()) text += entry + "\r\n";

  io::Replacement replacement;
  // Each step runs only if the one before succeeded, so the rename comes last, after the full text
  // has been written and synced.
  if (!replacement.Begin(path, io::Replacement::Naming::kExtensionAdded) ||
      !replacement.Temporary().Write(text.data(), text.size()) || !replacement.Sync() ||
      !replacement.Close() || !replacement.Rename()) {
    replacement.Discard();
    CheckIO(kWriteProblem, kWriteSite);
    return false;
  }
  io::TakeError();
  return true;
}

}  // namespace litdex
