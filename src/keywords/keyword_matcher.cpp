/*
 * Builds the keyword automaton as one table of moves and runs it over text. The constructor gives
 * the bytes used by keywords their columns, AddKeyword grows a tree of states with one row each,
 * and Build then fills the missing moves, which needs every keyword in place. Run and RunLanes
 * only read the table and hand back rows, which Report turns into keyword numbers.
 */
#include "keywords/keyword_matcher.h"

#include <queue>

namespace litdex {
namespace {

constexpr uint32_t kMissing = 0xFFFFFFFFu;  // while building: no move yet

unsigned char FoldLower(unsigned char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }

}  // namespace

KeywordMatcher::KeywordMatcher(const std::vector<std::string>& keywords) {
  // Only bytes some keyword holds need their own column in the table; every other byte leads
  // back to the root.
  for (const std::string& keyword : keywords) {
    longest_ = std::max(longest_, keyword.size());
    for (char c : keyword) {
      const unsigned char lower = FoldLower(static_cast<unsigned char>(c));
      // Numbering starts at 1, as class 0 is kept for unused bytes: "ab" and "bc" give a=1, b=2,
      // c=3 and a row width of 4.
      if (byteClass_[lower] == 0) byteClass_[lower] = classes_++;
    }
  }
  // Capitals share the column of their small letter, so neither AddKeyword nor the runs need to
  // fold case.
  for (int c = 'A'; c <= 'Z'; ++c) byteClass_[c] = byteClass_[c - 'A' + 'a'];
  while ((1u << rowShift_) < classes_) ++rowShift_;
  classes_ = 1u << rowShift_;
  for (int c = 255; c >= 0 && separator_ < 0; --c) {
    if (byteClass_[c] == 0 && !(c >= 'A' && c <= 'Z')) separator_ = c;
  }

  // Room for the most states the keywords can make, reserved, so that the table is never
  // copied as it grows.
  size_t most = 1;
  // One state for the root and at most one per character; shared prefixes need fewer.
  for (const std::string& keyword : keywords) most += keyword.size();
  next_.reserve(most * classes_);
  firstKeyword_.reserve(most);
  next_.assign(classes_, kMissing);
  firstKeyword_.push_back(-1);
  nextKeyword_.assign(keywords.size(), -1);
  for (size_t id = 0; id < keywords.size(); ++id) AddKeyword(keywords[id], static_cast<int>(id));
  Build();
}

void KeywordMatcher::AddKeyword(const std::string& keyword, int id) {
  if (keyword.empty()) return;
  uint32_t row = 0;
  for (char c : keyword) {
    const size_t cell = row + byteClass_[static_cast<unsigned char>(c)];
    if (next_[cell] == kMissing) {
      // The new row starts at the present end of the table, so its offset must be stored before
      // the resize.
      next_[cell] = static_cast<uint32_t>(next_.size());
      firstKeyword_.push_back(-1);
      next_.resize(next_.size() + classes_, kMissing);
    }
    row = next_[cell];
  }
  const size_t state = row >> rowShift_;
  // Keywords with the same text form a chain, newest first: ids 2 and 5 give first 5, then 2.
  nextKeyword_[static_cast<size_t>(id)] = firstKeyword_[state];
  firstKeyword_[state] = id;
}

void KeywordMatcher::Build() {
  const size_t states = firstKeyword_.size();
  std::vector<uint32_t> failure(states, 0);  // as a row
  outputLink_.assign(states, 0);
  std::queue<uint32_t> queue;  // rows, breadth first
  // Class 0 (a byte in no keyword) and every missing move from the root stay at the root.
  for (size_t c = 0; c < classes_; ++c) {
    uint32_t& to = next_[c];
    if (to == kMissing) {
      to = 0;
    } else {
      queue.push(to);
    }
  }
  // A failure state is always shallower, so breadth-first order guarantees that its row and output
  // link are finished before they are used here.
  while (!queue.empty()) {
    const uint32_t row = queue.front();
    queue.pop();
    const size_t state = row >> rowShift_;
    const uint32_t fail = failure[state];
    const size_t failState = fail >> rowShift_;
    outputLink_[state] =
        firstKeyword_[failState] >= 0 ? static_cast<int>(failState) : outputLink_[failState];
    for (size_t c = 0; c < classes_; ++c) {
      uint32_t& to = next_[row + c];
      const uint32_t viaFailure = next_[fail + c];
      if (to == kMissing) {
        // With "ab" and "bc", the state for "ab" has no move on c; it takes the one of its suffix
        // "b" and lands on "bc".
        to = viaFailure;
      } else {
        failure[to >> rowShift_] = viaFailure;
        queue.push(to);
      }
    }
  }
  // The flag is set last because Build uses the cells as plain row offsets until here.
  for (uint32_t& cell : next_) {
    const size_t state = cell >> rowShift_;
    if (firstKeyword_[state] >= 0 || outputLink_[state] > 0) cell |= kReports;
  }
}

size_t KeywordMatcher::Run(const unsigned char* text, size_t size, uint32_t* flagged) const {
  size_t count = 0;
  uint32_t row = 0;
  for (size_t i = 0; i < size; ++i) {
    const uint32_t cell = next_[row + byteClass_[text[i]]];
    row = cell & ~kReports;
    // The row is written every time, but the count advances only if it reports, so the next write
    // replaces a row without a match.
    flagged[count] = row;
    count += cell >> 31;
  }
  return count;
}

size_t KeywordMatcher::RunLanes(const unsigned char* const lane[4], size_t length,
                                uint32_t* flagged) const {
  // The shifts by 31 below count correctly only if the flag is the top bit.
  static_assert(kReports == 1u << 31);
  size_t count = 0;
  const uint32_t* next = next_.data();
  const unsigned char *p0 = lane[0], *p1 = lane[1], *p2 = lane[2], *p3 = lane[3];
  uint32_t r0 = 0, r1 = 0, r2 = 0, r3 = 0;
  for (size_t i = 0; i < length; ++i) {
    const uint32_t c0 = next[r0 + byteClass_[p0[i]]];
    const uint32_t c1 = next[r1 + byteClass_[p1[i]]];
    const uint32_t c2 = next[r2 + byteClass_[p2[i]]];
    const uint32_t c3 = next[r3 + byteClass_[p3[i]]];
    r0 = c0 & ~kReports;
    r1 = c1 & ~kReports;
    r2 = c2 & ~kReports;
    r3 = c3 & ~kReports;
    flagged[count] = r0;
    count += c0 >> 31;
    flagged[count] = r1;
    count += c1 >> 31;
    flagged[count] = r2;
    count += c2 >> 31;
    flagged[count] = r3;
    count += c3 >> 31;
  }
  return count;
}

}  // namespace litdex
