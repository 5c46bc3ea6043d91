#pragma once
// Work on many records shared out among a few threads.

#include <cstddef>
#include <functional>
#include <utility>

namespace litdex {

// The fewest records of a datafile worth a share of their own.
inline constexpr size_t kRecordsPerShare = 1024;

// Runs work(share) for every share from 0 to shares - 1, each on a thread of its own but share
// 0, which the calling thread does, as it does a share no thread can be had for.
void RunShares(int shares, const std::function<void(int)>& work);

// How many shares `items` items make at `perShare` or more each: at least one, and no more than
// the processors (nor 12).
int SharesFor(size_t items, size_t perShare);

// Share t of `items` items in `shares` shares: its first item and its end.
inline std::pair<size_t, size_t> Share(size_t items, int t, int shares) {
  return {items * static_cast<size_t>(t) / static_cast<size_t>(shares),
          items * static_cast<size_t>(t + 1) / static_cast<size_t>(shares)};
}

}  // namespace litdex
