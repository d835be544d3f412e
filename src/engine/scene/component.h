// Component: a piece of behaviour or looks on an object, and the calls the engine makes to it.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/routine.h"
#include "engine/scene/ref.h"

namespace trellway {

class Object;

class Component : public Entity {
 public:
  // Valid until the end of the frame in which the object is destroyed; not yet set in the constructor.
  Object* Owner() const { return owner; }

  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool isEnabled);
  // Enabled, on an object that is active in the tree.
  bool IsActiveAndEnabled() const { return running; }

  // The routine stops when the object is destroyed, deactivated or pooled; on such an object, at its first wait.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines() { routines.StopAll(); }
  // Runs `action` after scaled seconds, as one of this component's routines.
  RoutineHandle CallLater(double seconds, std::function<void()> action);

  // Once, inside the call that first makes the object active; a template's fields are all set by then.
  virtual void Awake() {}
  virtual void OnEnable() {}
  // Once, at the start of a later frame, before the first Update.
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  // Inside Destroy, while handles still reach the object; only after an Awake.
  virtual void OnDestroy() {}
  // Once per life of a pooled object, while it is active.
  virtual void OnSpawned() {}
  virtual void OnDespawned() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  // Lower orders update first; equal ones in the order they were made.
  virtual int ExecutionOrder() const { return 0; }

 private:
  friend class Object;
  friend class World;
  friend class UpdateList;
  friend void Destroy(Object* object);
  friend void Destroy(Component* component);

  // Delivers the Awake, OnEnable or OnDisable that the present flags call for.
  void Refresh();
  void Retire();

  Object* owner = nullptr;
  RoutineHost routines;
  std::uint64_t serial = 0;
  bool enabled = true;
  bool running = false;
  bool awoken = false;
  bool started = false;
  bool retiring = false;
  bool hasUpdate = false;
  bool hasLateUpdate = false;
};

// Removes one component and leaves its object.
void Destroy(Component* component);

}  // namespace trellway
