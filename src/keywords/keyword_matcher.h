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
    std::string joined;             // the texts of one call, separated
    std::vector<uint32_t> flagged;  // room for the rows reached that report
  };
  Scratch MakeScratch() const {
    return {std::vector<uint32_t>(firstKeyword_.size(), 0), 0, {}, {}};
  }

  // Calls found(j) once for every keyword j that occurs in at least one of the texts. A match
  // never runs across two texts. `found` is called in no particular order.
  template <class Found>
  void Match(Scratch& scratch, const std::vector<std::string_view>& texts, Found&& found) const;

 private:
  // A cell of the table holds the row of the next state (its number times the row width), with
  // kReports set when that state ends a keyword or has a shorter suffix that does, so that the
  // common move is one look-up.
  static constexpr uint32_t kReports = 0x80000000u;
  static constexpr size_t kLaneMinimum = 128;

  void AddKeyword(const std::string& keyword, int id);
  void Build();
  // Runs the automaton over the text from the root, writing each row reached that reports to
  // `flagged` (room for `size` + 1) without a branch on it, as most moves report nothing but
  // unforeseeably which; returns how many it wrote.
  size_t Run(const unsigned char* text, size_t size, uint32_t* flagged) const;
  // Runs four lanes of one length side by side, their look-ups not waiting for one another
  // (room for 4 * `length` + 1).
  size_t RunLanes(const unsigned char* const lane[4], size_t length, uint32_t* flagged) const;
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
void KeywordMatcher::Match(Scratch& scratch, const std::vector<std::string_view>& texts,
                           Found&& found) const {
  if (++scratch.generation == 0) {  // wrapped: forget every mark
    std::fill(scratch.seen.begin(), scratch.seen.end(), 0);
    scratch.generation = 1;
  }
  std::vector<uint32_t>& flagged = scratch.flagged;
  size_t count = 0;
  if (separator_ < 0) {
    for (std::string_view text : texts) {
      if (flagged.size() < count + text.size() + 1) flagged.resize(count + text.size() + 1);
      count += Run(reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                   flagged.data() + count);
    }
  } else {
    // The texts joined by a byte no keyword holds, which sends the automaton back to the root,
    // are cut into four lanes of one length that overlap by at least a keyword's length less
    // one, so every match lies whole in a lane; one found twice is reported once.
    std::string& joined = scratch.joined;
    joined.clear();
    for (std::string_view text : texts) {
      joined += text;
      joined += static_cast<char>(separator_);
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(joined.data());
    const size_t total = joined.size();
    const size_t overlap = longest_ > 0 ? longest_ - 1 : 0;
    if (total < kLaneMinimum || total < 4 * overlap) {
      if (flagged.size() < total + 1) flagged.resize(total + 1);
      count = Run(bytes, total, flagged.data());
    } else {
      const size_t length = (total + 3 * overlap + 3) / 4;
      const unsigned char* const lane[4] = {bytes, bytes + (length - overlap),
                                            bytes + 2 * (length - overlap), bytes + total - length};
      if (flagged.size() < 4 * length + 1) flagged.resize(4 * length + 1);
      count = RunLanes(lane, length, flagged.data());
    }
  }
  for (size_t f = 0; f < count; ++f) Report(scratch, flagged[f], found);
}

}  // namespace litdex
