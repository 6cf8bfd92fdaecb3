// FixedList: a short list of values kept in place, for the arguments of handlers (the items a
// close-up handler hides, a lock's solution). Unlike std::vector it is trivially copyable, so a
// Handler, a variant of some ninety argument structs, copies as plain bytes: variants holding
// vectors made the compiler generate a ninety-way copy for every hotspot of every room table.
#pragma once

#include <array>
#include <cstddef>
#include <exception>
#include <initializer_list>

template <class T, std::size_t N>
class FixedList {
 public:
  constexpr FixedList() = default;
  // More values than the list holds is a fault in the data: it stops the game at start-up (and
  // does not compile where the list is a constant), rather than losing a value.
  constexpr FixedList(std::initializer_list<T> values) {
    if (values.size() > N) std::terminate();
    for (const T& value : values)
      items_[size_++] = value;
  }

  constexpr std::size_t size() const { return size_; }
  constexpr bool empty() const { return size_ == 0; }
  constexpr const T& operator[](std::size_t i) const { return items_[i]; }
  // The browser build's library makes a std::span of a range only through data() and size().
  constexpr const T* data() const { return items_.data(); }
  constexpr const T* begin() const { return items_.data(); }
  constexpr const T* end() const { return items_.data() + size_; }

  friend constexpr bool operator==(const FixedList& a, const FixedList& b) {
    if (a.size_ != b.size_) return false;
    for (std::size_t i = 0; i < a.size_; ++i) {
      if (!(a.items_[i] == b.items_[i])) return false;
    }
    return true;
  }

 private:
  std::array<T, N> items_{};
  std::size_t size_ = 0;
};
