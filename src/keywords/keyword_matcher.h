#pragma once
// Finds which keywords of a list occur in a few texts, in one pass over the texts whatever the
// number of keywords: an Aho-Corasick automaton over the keywords, with A..Z read as a..z.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace litdex {

class KeywordMatcher {
 public:
  // Keywords are matched as given, except that A..Z and a..z are the same letter; an empty
  // keyword occurs nowhere.
  explicit KeywordMatcher(const std::vector<std::string>& keywords);

  // What one caller's matching keeps between calls; the matcher itself is only read, so
  // several threads can share it, each with its own scratch.
  struct Scratch {
    std::vector<uint32_t> seen;  // per state: the last Match call that reported it
    uint32_t generation = 0;
    std::string joined;  // the texts of one call, separated
  };
  Scratch MakeScratch() const { return {std::vector<uint32_t>(firstKeyword_.size(), 0), 0, {}}; }

  // Calls found(j) once for every keyword j that occurs in at least one of the texts. A match
  // never runs across two texts. `found` is called in no particular order.
  template <class Found>
  void Match(Scratch& scratch, const std::vector<std::string_view>& texts, Found&& found) const;

 private:
  // A cell of the table holds the row of the next state (its number times the row width), with
  // kReports set when that state ends a keyword or has a shorter suffix that does, so that the
  // common move is one look-up.
  static constexpr uint32_t kReports = 0x80000000u;
  static constexpr int kLanes = 4;
  static constexpr size_t kLaneMinimum = 128;

  void AddKeyword(const std::string& keyword, int id);
  void Build();
  // Runs the automaton over the text from the row, reporting as it goes; returns the last row.
  template <class Found>
  uint32_t Run(Scratch& scratch, uint32_t row, const unsigned char* text, size_t size,
               Found& found) const;
  template <class Found>
  void Report(Scratch& scratch, uint32_t row, Found& found) const;

  uint32_t byteClass_[256] = {};   // 0: a byte no keyword holds, which leads back to the root
  uint32_t classes_ = 1;           // the row width: a power of two, so a row gives its state
  uint32_t rowShift_ = 0;          // by a shift
  int separator_ = -1;             // a byte of class 0 other than A..Z, if there is one
  size_t longest_ = 0;             // the longest keyword
  std::vector<uint32_t> next_;     // row + class -> cell; row 0 is the root
  std::vector<int> firstKeyword_;  // per state: the first keyword ending there, or -1
  std::vector<int> nextKeyword_;   // per keyword: the next one ending in the same state, or -1
  std::vector<int> outputLink_;    // per state: the nearest shorter suffix state with a keyword
};

template <class Found>
void KeywordMatcher::Report(Scratch& scratch, uint32_t row, Found& found) const {
  const auto state = static_cast<int>(row >> rowShift_);
  // A state reported before in this call has had its whole chain of shorter matches reported
  // with it, so the walk down the chain stops there.
  for (int s = firstKeyword_[state] >= 0 ? state : outputLink_[state];
       s > 0 && scratch.seen[s] != scratch.generation; s = outputLink_[s]) {
    scratch.seen[s] = scratch.generation;
    for (int k = firstKeyword_[s]; k >= 0; k = nextKeyword_[k]) found(k);
  }
}

template <class Found>
uint32_t KeywordMatcher::Run(Scratch& scratch, uint32_t row, const unsigned char* text, size_t size,
                             Found& found) const {
  for (size_t i = 0; i < size; ++i) {
    const uint32_t cell = next_[row + byteClass_[text[i]]];
    row = cell & ~kReports;
    if (cell & kReports) Report(scratch, row, found);
  }
  return row;
}

template <class Found>
void KeywordMatcher::Match(Scratch& scratch, const std::vector<std::string_view>& texts,
                           Found&& found) const {
  if (++scratch.generation == 0) {  // wrapped: forget every mark
    std::fill(scratch.seen.begin(), scratch.seen.end(), 0);
    scratch.generation = 1;
  }
  if (separator_ < 0) {
    for (std::string_view text : texts) {
      Run(scratch, 0, reinterpret_cast<const unsigned char*>(text.data()), text.size(), found);
    }
    return;
  }
  // The texts joined by a byte no keyword holds, which sends the automaton back to the root,
  // are cut into lanes that overlap by a keyword's length less one, so every match lies whole
  // in a lane. The lanes run side by side: their look-ups do not wait for one another.
  std::string& joined = scratch.joined;
  joined.clear();
  for (std::string_view text : texts) {
    joined += text;
    joined += static_cast<char>(separator_);
  }
  const auto* bytes = reinterpret_cast<const unsigned char*>(joined.data());
  const size_t total = joined.size();
  const size_t overlap = longest_ > 0 ? longest_ - 1 : 0;
  const size_t share = total / kLanes;
  if (total < kLaneMinimum || share <= overlap) {
    Run(scratch, 0, bytes, total, found);
    return;
  }
  const unsigned char* lane[kLanes];
  size_t length[kLanes];
  for (int k = 0; k < kLanes; ++k) {
    const size_t begin = k == 0 ? 0 : k * share - overlap;
    const size_t end = k == kLanes - 1 ? total : (k + 1) * share;
    lane[k] = bytes + begin;
    length[k] = end - begin;
  }
  const size_t common = share;  // no lane is shorter
  uint32_t row[kLanes] = {};
  for (size_t i = 0; i < common; ++i) {
    uint32_t cell[kLanes];
    uint32_t any = 0;
    for (int k = 0; k < kLanes; ++k) {
      cell[k] = next_[row[k] + byteClass_[lane[k][i]]];
      row[k] = cell[k] & ~kReports;
      any |= cell[k];
    }
    if (any & kReports) {
      for (int k = 0; k < kLanes; ++k) {
        if (cell[k] & kReports) Report(scratch, row[k], found);
      }
    }
  }
  for (int k = 0; k < kLanes; ++k) {
    Run(scratch, row[k], lane[k] + common, length[k] - common, found);
  }
}

}  // namespace litdex
