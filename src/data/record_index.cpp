#include "data/record_index.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "data/shares.h"

namespace litdex {
namespace {

unsigned char Fold(unsigned char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }

bool HasNul(uint64_t word) {
  return ((word - 0x0101010101010101u) & ~word & 0x8080808080808080u) != 0;
}

// CompareKeys(a.Key(), b.Key()) as a sign, in one pass over the sort texts from byte `from` on
// (the bytes before being equal and holding no NUL): a key ends at its NUL, which sorts before
// every other byte as the end of a shorter key does. Equal bytes without a NUL are passed over
// eight at a time.
int KeyOrderFrom(const IndexEntry& a, const IndexEntry& b, size_t from) {
  size_t i = from;
  for (; i + 8 <= kAuthorsCapacity; i += 8) {
    uint64_t x, y;
    std::memcpy(&x, a.sortText + i, 8);
    std::memcpy(&y, b.sortText + i, 8);
    if (x != y || HasNul(x)) break;
  }
  for (; i < kAuthorsCapacity; ++i) {
    const unsigned char x = Fold(static_cast<unsigned char>(a.sortText[i]));
    const unsigned char y = Fold(static_cast<unsigned char>(b.sortText[i]));
    if (x != y) return x < y ? -1 : 1;
    if (x == 0) return 0;
  }
  return 0;
}

bool KeyLess(const IndexEntry& a, const IndexEntry& b) { return KeyOrderFrom(a, b, 0) < 0; }

// An entry being sorted, small where the entries are large: most keys differ in their first
// 16 bytes, which it holds.
constexpr size_t kPrefix = 16;

struct Place {
  // The first 16 bytes as they compare, a..z folded and nothing after the end, in two integers
  // that order as they do.
  uint64_t high;
  uint64_t low;
  uint32_t entry;
  bool ended;  // the key ends within them
};

Place PlaceOf(const std::vector<IndexEntry>& entries, uint32_t entry) {
  Place place{0, 0, entry, false};
  for (size_t i = 0; i < kPrefix; ++i) {
    const unsigned char c =
        place.ended ? 0 : Fold(static_cast<unsigned char>(entries[entry].sortText[i]));
    place.ended = place.ended || c == 0;
    uint64_t& half = i < 8 ? place.high : place.low;
    half = half << 8 | c;
  }
  return place;
}

constexpr size_t kEntriesPerShare = 1024;

// Puts entries[order[k]] at k for every k, moving each entry once; uses `order` up.
void Permute(std::vector<IndexEntry>& entries, std::vector<uint32_t>& order) {
  for (uint32_t start = 0; start < order.size(); ++start) {
    if (order[start] == start) continue;
    const IndexEntry held = entries[start];
    uint32_t at = start;
    while (order[at] != start) {
      const uint32_t from = order[at];
      entries[at] = entries[from];
      order[at] = at;
      at = from;
    }
    entries[at] = held;
    order[at] = at;
  }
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
  // A later single insert lands before its equals, so equal keys go in reverse file order.
  const auto before = [&inFileOrder](const Place& x, const Place& y) {
    if (x.high != y.high) return x.high < y.high;
    if (x.low != y.low) return x.low < y.low;
    const int order =
        x.ended ? 0 : KeyOrderFrom(inFileOrder[x.entry], inFileOrder[y.entry], kPrefix);
    return order != 0 ? order < 0 : x.entry > y.entry;
  };
  // Shares of the entries are sorted on a few threads, then merged two runs at a time.
  const size_t n = inFileOrder.size();
  std::vector<Place> places(n);
  const int shares = SharesFor(n, kEntriesPerShare);
  std::vector<size_t> runs{0};
  for (int t = 0; t < shares; ++t) runs.push_back(Share(n, t, shares).second);
  RunShares(shares, [&](int t) {
    const auto [from, to] = Share(n, t, shares);
    for (size_t k = from; k < to; ++k) places[k] = PlaceOf(inFileOrder, static_cast<uint32_t>(k));
    std::sort(places.begin() + static_cast<std::ptrdiff_t>(from),
              places.begin() + static_cast<std::ptrdiff_t>(to), before);
  });
  std::vector<Place> spare(n);
  const auto at = [](std::vector<Place>& v, size_t k) {
    return v.begin() + static_cast<std::ptrdiff_t>(k);
  };
  while (runs.size() > 2) {
    std::vector<size_t> joined{0};
    for (size_t r = 0; r + 1 < runs.size(); r += 2) {
      const size_t end = r + 2 < runs.size() ? runs[r + 2] : runs[r + 1];
      std::merge(at(places, runs[r]), at(places, runs[r + 1]), at(places, runs[r + 1]),
                 at(places, end), at(spare, runs[r]), before);
      joined.push_back(end);
    }
    places.swap(spare);
    runs = std::move(joined);
  }
  std::vector<uint32_t> order(n);
  for (size_t k = 0; k < n; ++k) order[k] = places[k].entry;
  Permute(inFileOrder, order);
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
