/*
 * Entries stay sorted by execution order, then serial. Newcomers wait in a second list until the
 * next run, so a component added during a call does not shift the entries being looped over.
 */
#include "engine/scene/update_list.h"

#include <algorithm>

#include "engine/diagnostics/failure.h"
#include "engine/scene/object.h"

namespace trellway {

void UpdateList::Add(Component& component) {
  added.push_back({&component, {component.ExecutionOrder(), component.serial}});
}

bool UpdateList::IsRunning(const Entry& entry) {
  const Component* component = entry.component;
  return component && component->running;
}

void UpdateList::MergeAdded() {
  for (const Entry& entry : added) {
    const auto place = std::ranges::lower_bound(entries, entry.rank, {}, &Entry::rank);
    // An equal rank means it is listed already, as when it stopped and started again between runs.
    if (place == entries.end() || place->rank != entry.rank) entries.insert(place, entry);
  }
  added.clear();
}

void UpdateList::Run() {
  MergeAdded();
  bool anyStopped = false;
  for (const Entry& entry : entries) {
    // Checked just before each call, since an earlier component may have stopped this one.
    if (!IsRunning(entry)) {
      anyStopped = true;
      continue;
    }
    Component* component = entry.component;
    try {
      (component->*call)();
    } catch (...) {
      ReportCaughtException(component->Owner()->Name());
    }
  }
  if (anyStopped) std::erase_if(entries, [](const Entry& entry) { return !IsRunning(entry); });
}

}  // namespace trellway
