// UpdateList: the running components that take one of the per-frame calls, kept in their order of execution.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/scene/component.h"

namespace trellway {

class UpdateList {
 public:
  explicit UpdateList(void (Component::*call)()) : call(call) {}

  // It joins at the next run. Adding one that is listed already is harmless.
  void Add(Component& component);
  // Calls those that are running and drops those that are not.
  void Run();

 private:
  struct Entry {
    Ref<Component> component;
    std::pair<int, std::uint64_t> rank;
  };

  static bool IsRunning(const Entry& entry);
  void MergeAdded();

  void (Component::*call)();
  std::vector<Entry> entries;
  std::vector<Entry> added;
};

}  // namespace trellway
