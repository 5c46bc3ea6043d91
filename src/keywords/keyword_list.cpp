#include "keywords/keyword_list.h"

#include <algorithm>
#include <iterator>
#include <unordered_set>

#include "data/paths.h"

namespace litdex {
namespace {

unsigned char FoldUpper(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u >= 'a' && u <= 'z' ? static_cast<unsigned char>(u - 'a' + 'A') : u;
}

// An entry holds at most 31 characters. A longer text is cut, and lookups cut the same way so
// that the text inserted is also the text found. (The keyword file keeps longer lines whole,
// outside the entries.)
std::string_view Cut(std::string_view text) { return text.substr(0, kMaxKeywordLength); }

}  // namespace

int CompareKeywords(std::string_view a, std::string_view b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const unsigned char ca = FoldUpper(a[i]);
    const unsigned char cb = FoldUpper(b[i]);
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

KeywordList::Lookup KeywordList::Find(std::string_view text) const {
  const std::string_view key = Cut(text);
  const auto it = std::lower_bound(
      entries_.begin(), entries_.end(), key,
      [](const std::string& entry, std::string_view k) { return CompareKeywords(entry, k) < 0; });
  const auto index = static_cast<size_t>(it - entries_.begin());
  return {it != entries_.end() && CompareKeywords(*it, key) == 0, index};
}

std::optional<size_t> KeywordList::IndexOf(std::string_view text) const {
  const Lookup lookup = Find(text);
  if (!lookup.found) return std::nullopt;
  return lookup.index;
}

std::string KeywordEntry(std::string_view text) { return LowerAZ(Cut(text)); }

bool KeywordList::Insert(std::string_view text) {
  const Lookup lookup = Find(text);
  if (lookup.found || Full()) return false;
  entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(lookup.index), KeywordEntry(text));
  return true;
}

void KeywordList::InsertAll(const std::vector<std::string>& texts) {
  // Texts equal to an entry, or to one before them, are left out, and so is every new one once
  // the list is full.
  std::vector<std::string> added;
  std::unordered_set<std::string> fresh;
  for (const std::string& text : texts) {
    if (entries_.size() + added.size() >= kMaxKeywords) break;
    std::string entry = KeywordEntry(text);
    if (Contains(entry) || !fresh.insert(entry).second) continue;
    added.push_back(std::move(entry));
  }
  const auto less = [](std::string_view a, std::string_view b) {
    return CompareKeywords(a, b) < 0;
  };
  std::sort(added.begin(), added.end(), less);
  std::vector<std::string> merged;
  merged.reserve(entries_.size() + added.size());
  std::merge(std::make_move_iterator(entries_.begin()), std::make_move_iterator(entries_.end()),
             std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()),
             std::back_inserter(merged), less);
  entries_ = std::move(merged);
}

void KeywordList::RemoveAt(size_t i) {
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
}

bool KeywordList::Remove(std::string_view text) {
  const Lookup lookup = Find(text);
  if (lookup.found) RemoveAt(lookup.index);
  return lookup.found;
}

}  // namespace litdex
