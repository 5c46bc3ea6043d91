#include "data/record_index.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace litdex {
namespace {

unsigned char Fold(unsigned char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }

bool HasNul(uint64_t word) {
  return ((word - 0x0101010101010101u) & ~word & 0x8080808080808080u) != 0;
}

// CompareKeys(a.Key(), b.Key()) < 0, in one pass over the sort texts: a key ends at its NUL,
// which sorts before every other byte as the end of a shorter key does. Equal bytes without a
// NUL are passed over eight at a time.
bool KeyLess(const IndexEntry& a, const IndexEntry& b) {
  size_t i = 0;
  for (; i + 8 <= kAuthorsCapacity; i += 8) {
    uint64_t x, y;
    std::memcpy(&x, a.sortText + i, 8);
    std::memcpy(&y, b.sortText + i, 8);
    if (x != y || HasNul(x)) break;
  }
  for (; i < kAuthorsCapacity; ++i) {
    const unsigned char x = Fold(static_cast<unsigned char>(a.sortText[i]));
    const unsigned char y = Fold(static_cast<unsigned char>(b.sortText[i]));
    if (x != y) return x < y;
    if (x == 0) return false;
  }
  return false;
}

}  // namespace

IndexEntry::IndexEntry(const LitRecord& record, int pos, uint16_t num)
    : position(pos), number(num) {
  std::memcpy(sortText, record.authors, sizeof sortText);
}

std::string_view IndexEntry::Key() const {
  // Read as the authors field is (GetField): within its capacity even without a NUL.
  return std::string_view(sortText, strnlen(sortText, kAuthorsCapacity));
}

int CompareKeys(std::string_view a, std::string_view b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const unsigned char x = Fold(static_cast<unsigned char>(a[i]));
    const unsigned char y = Fold(static_cast<unsigned char>(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

bool RecordIndex::Insert(const IndexEntry& entry) {
  if (Full()) return false;
  const auto at = std::lower_bound(entries_.begin(), entries_.end(), entry, KeyLess);
  entries_.insert(at, entry);
  return true;
}

void RecordIndex::InsertAll(std::vector<IndexEntry> inFileOrder) {
  // A later single insert lands before its equals, so equal keys end up in reverse order. The
  // places are sorted rather than the entries, which are large.
  const size_t n = inFileOrder.size();
  std::vector<uint32_t> order(n);
  for (size_t k = 0; k < n; ++k) order[k] = static_cast<uint32_t>(n - 1 - k);
  std::stable_sort(order.begin(), order.end(), [&inFileOrder](uint32_t x, uint32_t y) {
    return KeyLess(inFileOrder[x], inFileOrder[y]);
  });
  std::vector<IndexEntry> sorted;
  sorted.reserve(n);
  for (uint32_t k : order) sorted.push_back(inFileOrder[k]);
  inFileOrder = std::move(sorted);
  if (entries_.empty()) {
    entries_ = std::move(inFileOrder);
    return;
  }
  std::vector<IndexEntry> merged;
  merged.reserve(entries_.size() + inFileOrder.size());
  // New entries go before existing equal ones, as each insert would have put them.
  std::merge(inFileOrder.begin(), inFileOrder.end(), entries_.begin(), entries_.end(),
             std::back_inserter(merged), KeyLess);
  entries_ = std::move(merged);
}

void RecordIndex::Resort() { std::stable_sort(entries_.begin(), entries_.end(), KeyLess); }

void RecordIndex::DeleteMarked(const std::vector<bool>& marked) {
  size_t kept = 0;
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (i >= marked.size() || !marked[i]) entries_[kept++] = entries_[i];
  }
  entries_.resize(kept);
}

void RecordIndex::Clear() {
  entries_.clear();
  tailStart_ = 0;
  tailCount_ = 0;
}

}  // namespace litdex
