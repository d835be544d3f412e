#include "engine/per_run.h"

#include <vector>

#include "engine/immortal.h"

namespace trellway {
namespace {

std::vector<std::function<void()>>& Resets() {
  static Immortal<std::vector<std::function<void()>>> resets;
  return resets.value;
}

}  // namespace

void detail::AtEndOfRun(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void ResetPerRunData() {
  // Newest first, and one at a time, because a value's destructor may touch another.
  while (!Resets().empty()) {
    const auto reset = std::move(Resets().back());
    Resets().pop_back();
    reset();
  }
}

}  // namespace trellway
