#pragma once
// The in-memory list of the current datafile's records, sorted by authors.

#include <cstdint>
#include <string_view>
#include <vector>

#include "data/record.h"

namespace litdex {

struct IndexEntry {
  IndexEntry() = default;
  // Copies the record's first 152 bytes (its authors field) as the sort text.
  IndexEntry(const LitRecord& record, int position, uint16_t number);

  std::string_view Key() const;

  char sortText[152];
  int32_t position = 0;  // wider than the file's 16-bit positions so no count can wrap it
  uint16_t number = 0;
};

// Case-insensitive byte order: a to z compare as A to Z, all other bytes by their code, and a
// text that ends first sorts first.
int CompareKeys(std::string_view a, std::string_view b);

class RecordIndex {
 public:
  static constexpr int kMaxEntries = 16380;

  int Count() const { return static_cast<int>(entries_.size()); }
  bool Empty() const { return entries_.empty(); }
  bool Full() const { return Count() >= kMaxEntries; }
  const IndexEntry& At(int i) const { return entries_[i]; }
  IndexEntry& At(int i) { return entries_[i]; }

  // Sorted insert before every entry with an equal key; false when the index is full.
  bool Insert(const IndexEntry& entry);
  // Inserts entries given in file order as that many single inserts would, in one sort.
  void InsertAll(std::vector<IndexEntry> inFileOrder);
  // Puts an entry at place i without re-sorting (an edited record).
  void ReplaceAt(int i, const IndexEntry& entry) { entries_[i] = entry; }
  void DeleteAt(int i) { entries_.erase(entries_.begin() + i); }
  // Sorts again after keys were changed in place; entries with equal keys keep their order.
  void Resort();
  // Removes the entries whose place is marked, in one pass; the others keep their order.
  void DeleteMarked(const std::vector<bool>& marked);
  void Clear();

  // Records of the file beyond what the index can hold: kept in the file, never shown, and
  // written after the indexed records when the datafile is saved.
  int TailStart() const { return tailStart_; }
  int TailCount() const { return tailCount_; }
  void SetTail(int start, int count) {
    tailStart_ = start;
    tailCount_ = count;
  }

 private:
  std::vector<IndexEntry> entries_;
  int tailStart_ = 0;
  int tailCount_ = 0;
};

}  // namespace litdex
