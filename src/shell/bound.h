// Bound<T>: a value of a kind the shell only names. The stage binds handlers and runs entry
// rules without knowing their kinds, which live at the layer that knows every handler
// (content/handler.h). A Bound is made only where its kind is known, from any value T takes,
// so a definition is still written `.tap = GoToNo_fnc{.scene = 25}`.
//
// Copies share the value: the stage's display objects point at it while their definitions are
// copied freely.
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

template <class T>
class Bound {
 public:
  Bound() = default;
  template <class V>
  requires(!std::is_same_v<std::remove_cvref_t<V>, Bound>) Bound(V value)
      : value_(std::make_shared<const T>(std::move(value))) {}

  explicit operator bool() const { return value_ != nullptr; }
  const T* get() const { return value_.get(); }
  const T& operator*() const { return *value_; }
  const T* operator->() const { return value_.get(); }

 private:
  std::shared_ptr<const T> value_;
};
