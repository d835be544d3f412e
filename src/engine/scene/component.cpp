/*
 * Turns changes in a component's flags into Awake, OnEnable, OnDisable and OnDestroy calls.
 * Callers set a flag first and then call Refresh, which compares the state wanted now with the one
 * it last delivered. Retire uses the same path to switch the component off before OnDestroy, and
 * Destroy then takes it out of its object.
 */
#include "engine/scene/component.h"

#include <utility>

#include "engine/diagnostics/failure.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace trellway {
namespace {

Routine Later(double seconds, std::function<void()> action) {
  co_await Seconds(seconds);
  action();
}

}  // namespace

void Component::SetEnabled(bool isEnabled) {
  enabled = isEnabled;
  if (owner) Refresh();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  const RoutineHandle handle = routines.Start(std::move(routine));
  // Stopped only after starting, so the routine still runs to its first wait.
  if (retiring || !owner->IsActive()) handle.Stop();
  return handle;
}

RoutineHandle Component::CallLater(double seconds, std::function<void()> action) {
  return StartRoutine(Later(seconds, std::move(action)));
}

void Component::Refresh() {
  const auto isActive = [this] { return !retiring && owner->IsActive(); };
  if (isActive() && !std::exchange(awoken, true)) Guarded(owner->Name(), [this] { Awake(); });
  if (!isActive()) routines.StopAll();

  // Activity is asked for again because Awake may have deactivated the object.
  const bool shouldRun = enabled && isActive();
  // The flag changes before the callback, so a nested Refresh does not repeat it.
  if (std::exchange(running, shouldRun) == shouldRun) return;
  if (running) World::Current().NoteRunning(*this);
  Guarded(owner->Name(), [this] { running ? OnEnable() : OnDisable(); });
}

void Component::Retire() {
  if (std::exchange(retiring, true)) return;
  Refresh();
  if (awoken) Guarded(owner->Name(), [this] { OnDestroy(); });
}

void Destroy(Component* component) {
  if (!component || component->retiring) return;
  component->Retire();
  component->MarkDead();
  auto& siblings = component->owner->components;
  const auto place = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
  World::Current().FreeAtEndOfFrame(std::move(*place));
  siblings.erase(place);
}

}  // namespace trellway
