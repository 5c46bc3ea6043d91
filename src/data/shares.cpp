#include "data/shares.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace litdex {
namespace {

// More threads than this gain little on a datafile's 16,380 records.
constexpr size_t kMaxShares = 12;

// Threads kept for the shares of one run after another: a new thread costs its start and the
// first touch of its stack and heap, which a long job pays several times over otherwise.
class SharePool {
 public:
  ~SharePool() {
    {
      std::lock_guard lock(mutex_);
      quitting_ = true;
    }
    wake_.notify_all();
    for (std::thread& worker : workers_) worker.join();
  }

  // Runs shares 1 to shares - 1 on the pool; false, running nothing, when the pool is busy
  // (a share of another run asking for shares of its own). The caller runs share 0, then
  // Wait()s.
  bool Start(int shares, const std::function<void(int)>& work) {
    std::unique_lock lock(mutex_);
    if (busy_) return false;
    busy_ = true;
    while (static_cast<int>(workers_.size()) < shares - 1) {
      try {
        workers_.emplace_back(&SharePool::Serve, this, static_cast<int>(workers_.size()) + 1);
      } catch (const std::system_error&) {
        break;
      }
    }
    work_ = &work;
    // Shares without a worker are left for the caller to run.
    unserved_ = std::min(shares - 1, static_cast<int>(workers_.size()));
    left_ = unserved_;
    ++round_;
    lock.unlock();
    wake_.notify_all();
    return true;
  }

  // Waits for the shares the pool runs; returns the first share it did not take.
  int Wait() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return left_ == 0; });
    busy_ = false;
    return unserved_ + 1;
  }

 private:
  void Serve(int share) {
    unsigned seen = 0;
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [&] { return quitting_ || round_ != seen; });
      if (quitting_) return;
      seen = round_;
      if (share > unserved_) continue;
      const std::function<void(int)>& work = *work_;
      lock.unlock();
      work(share);
      lock.lock();
      if (--left_ == 0) done_.notify_one();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  std::vector<std::thread> workers_;
  const std::function<void(int)>* work_ = nullptr;
  int unserved_ = 0;  // the shares 1 to unserved_ are the workers'
  int left_ = 0;      // of those, the ones not finished
  unsigned round_ = 0;
  bool busy_ = false;
  bool quitting_ = false;
};

SharePool& Pool() {
  static SharePool pool;
  return pool;
}

}  // namespace

void RunShares(int shares, const std::function<void(int)>& work) {
  if (shares <= 1) {
    work(0);
    return;
  }
  SharePool& pool = Pool();
  if (pool.Start(shares, work)) {
    work(0);
    for (int t = pool.Wait(); t < shares; ++t) work(t);
    return;
  }
  // Another run holds the pool: threads of this run's own.
  std::vector<std::thread> helpers;
  for (int t = 1; t < shares; ++t) {
    try {
      helpers.emplace_back(work, t);
    } catch (const std::system_error&) {
      work(t);
    }
  }
  work(0);
  for (std::thread& helper : helpers) helper.join();
}

int SharesFor(size_t items, size_t perShare) {
  const size_t processors = std::max<size_t>(std::thread::hardware_concurrency(), 1);
  return static_cast<int>(
      std::clamp<size_t>(items / perShare, 1, std::min(processors, kMaxShares)));
}

}  // namespace litdex
