// PerRun<T>: static data that goes back to its first value when the run ends, so one process can hold many runs.
#pragma once

#include <functional>
#include <optional>
#include <utility>

namespace trellway {

namespace detail {
void AtEndOfRun(std::function<void()> reset);
}

// Resets every PerRun that was touched. The world calls it as it ends.
void ResetPerRunData();

// Declared as `static inline PerRun<bool> firstLobby{true};`, then read and assigned like a T, or reached with * and
// ->.
template <class T>
class PerRun {
 public:
  PerRun() : make([](std::optional<T>& slot) { slot.emplace(); }) {}
  explicit PerRun(T first) : make([first = std::move(first)](std::optional<T>& slot) { slot.emplace(first); }) {}
  PerRun(const PerRun&) = delete;
  PerRun& operator=(const PerRun&) = delete;

  T& operator*() {
    if (!value) {
      make(value);
      detail::AtEndOfRun([this] { value.reset(); });
    }
    return *value;
  }
  T* operator->() { return &**this; }
  operator T&() { return **this; }
  PerRun& operator=(T next) {
    **this = std::move(next);
    return *this;
  }

 private:
  std::function<void(std::optional<T>&)> make;
  std::optional<T> value;
};

}  // namespace trellway
