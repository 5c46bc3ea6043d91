#pragma once
// The search result datafiles this run of the program has made. Quitting erases those that still
// hold just what their search wrote and keeps those changed since: a record added, edited or
// deleted in a result datafile is the user's typed work.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace litdex {

// What a file holds, told apart by its size and a hash of its bytes, taken as they are written
// or read in pieces of any size. Not by the file's time: an edit in place within one step of the
// file system's clock leaves its size and time as they were.
class Fingerprint {
 public:
  void Add(const void* bytes, size_t size);
  int64_t Size() const { return size_; }
  bool operator==(const Fingerprint&) const = default;

 private:
  void Mix(uint64_t word);

  int64_t size_ = 0;
  uint64_t hash_ = 0;
  uint64_t pending_ = 0;  // the bytes of a word not yet complete
  int pendingBytes_ = 0;
};

// The fingerprint of the file at `path`, or none when it cannot be read (the error stays
// pending).
std::optional<Fingerprint> FingerprintOf(const std::string& path);

class ResultDatafiles {
 public:
  // The search has closed the result datafile at `path`, having written `written` into it.
  void Made(const std::string& path, const Fingerprint& written);
  // Erases each one that holds what its search wrote (one gone already is passed over, and so
  // is one that cannot be erased) and forgets them all. Returns the paths of those kept: the
  // ones changed since, and any that could not be read to tell. Reports nothing.
  std::vector<std::string> EraseUnchanged();

 private:
  struct Entry {
    std::string path;
    Fingerprint written;
  };
  std::vector<Entry> made_;
};

}  // namespace litdex
