// Callbacks that belong to an owner and are dropped once it is dead, alone (Owned) or in a list (Event).
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/diagnostics/failure.h"
#include "engine/scene/ref.h"

namespace trellway {

using Action = std::function<void()>;

// Written {this, [this](int coins) { ... }}. Calling an empty or orphaned one does nothing.
template <class... Args>
class Owned {
 public:
  Owned() = default;
  Owned(std::nullptr_t) {}
  Owned(const Entity* owner, std::function<void(Args...)> function) : owner(owner), function(std::move(function)) {}

  explicit operator bool() const { return owner && function; }
  bool BelongsTo(const Entity* entity) const { return owner.Get() == entity; }

  void operator()(Args... args) const {
    if (!*this) return;
    const auto kept = function;  // The call may overwrite or destroy this object.
    Guarded("callback", [&] { kept(std::forward<Args>(args)...); });
  }

 private:
  Ref<const Entity> owner;
  std::function<void(Args...)> function;
};

template <class... Args>
class Event {
 public:
  void Add(const Entity* owner, std::function<void(Args...)> listener) {
    std::erase_if(listeners, [](const auto& each) { return !each; });
    listeners.emplace_back(owner, std::move(listener));
  }
  void Remove(const Entity* owner) {
    std::erase_if(listeners, [owner](const auto& each) { return each.BelongsTo(owner); });
  }
  void Clear() { listeners.clear(); }

  // Calls the listeners that there are now, whatever they add or remove.
  void Invoke(Args... args) const {
    for (const auto& listener : std::vector(listeners)) listener(args...);
  }

 private:
  std::vector<Owned<Args...>> listeners;
};

}  // namespace trellway
