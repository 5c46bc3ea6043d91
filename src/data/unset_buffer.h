#pragma once
// An array that leaves what it grows by unset, for the threads that fill it to touch first:
// setting megabytes to zero beforehand costs about as much as filling them.

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>

namespace litdex {

template <class T>
class UnsetBuffer {
  static_assert(std::is_trivially_copyable_v<T>);

 public:
  size_t size() const { return size_; }
  T* data() { return items_.get(); }
  const T* data() const { return items_.get(); }
  T& operator[](size_t i) { return items_[i]; }
  const T& operator[](size_t i) const { return items_[i]; }

  // Keeps the first items; the new ones are unset. A buffer grown again grows by half at
  // least, so that growing it by little every time copies it seldom.
  void Resize(size_t size) {
    if (size > capacity_) {
      const size_t capacity = capacity_ == 0 ? size : std::max(size, capacity_ + capacity_ / 2);
      std::unique_ptr<T[]> grown = std::make_unique_for_overwrite<T[]>(capacity);
      if (size_ > 0) std::memcpy(grown.get(), items_.get(), size_ * sizeof(T));
      items_ = std::move(grown);
      capacity_ = capacity;
    }
    size_ = size;
  }
  // Drops the first `count` items, keeping the room.
  void DropFront(size_t count) {
    if (count > 0) std::memmove(items_.get(), items_.get() + count, (size_ - count) * sizeof(T));
    size_ -= count;
  }

 private:
  std::unique_ptr<T[]> items_;
  size_t size_ = 0;
  size_t capacity_ = 0;
};

}  // namespace litdex
