#pragma once
// The approved keywords: a sorted, duplicate-free list of lower-case texts that the keyword
// dialogs, keyword checking and the keyword index all walk by position.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace litdex {

inline constexpr size_t kMaxKeywordLength = 31;
inline constexpr size_t kMaxKeywords = 16380;

// Orders keywords: byte by byte with a..z compared as A..Z, a prefix before its extensions.
// Negative, zero or positive as a sorts before, equal to or after b.
int CompareKeywords(std::string_view a, std::string_view b);
// A text as the list holds it: cut to kMaxKeywordLength and lower-cased.
std::string KeywordEntry(std::string_view text);

class KeywordList {
 public:
  // Where a keyword is or would go: `index` is its position when found, else the position of
  // the first entry that sorts after it (Count() when none does).
  struct Lookup {
    bool found;
    size_t index;
  };

  size_t Count() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }
  bool Full() const { return entries_.size() >= kMaxKeywords; }
  const std::string& At(size_t i) const { return entries_[i]; }
  const std::vector<std::string>& Entries() const { return entries_; }

  // Lower-cases the text and inserts it at its sorted place. False when an equal entry is
  // already there or the list is full; the list is then unchanged.
  bool Insert(std::string_view text);
  // Inserts the texts as that many Insert calls in this order would, with one sort.
  void InsertAll(const std::vector<std::string>& texts);
  Lookup Find(std::string_view text) const;
  std::optional<size_t> IndexOf(std::string_view text) const;
  bool Contains(std::string_view text) const { return Find(text).found; }
  void RemoveAt(size_t i);
  // False when no entry equals the text.
  bool Remove(std::string_view text);
  // Empties the list, its tail included.
  void Clear() {
    entries_.clear();
    tail_.clear();
  }

  // The lines of the keyword file that are not entries, exactly as read: those too long for a
  // keyword and those beyond what the list can hold. Never shown or searched, and written after
  // the list when it is saved, so no save shortens the file or a line of it.
  const std::vector<std::string>& Tail() const { return tail_; }
  void SetTail(std::vector<std::string> lines) { tail_ = std::move(lines); }

 private:
  std::vector<std::string> entries_;
  std::vector<std::string> tail_;
};

}  // namespace litdex
