// SpawnPool: a named store of reusable objects, made from templates and kept under the pool's own object.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace trellway {

class SpawnPool : public Component {
 public:
  explicit SpawnPool(std::string poolName) : poolName(std::move(poolName)) {}

  // The pool of that name, or null.
  static SpawnPool* Find(std::string_view poolName);
  // The pool that the object is out of at present, or null.
  static SpawnPool* Of(const Object* object);

  Object* Group() const { return Owner(); }

  // An active object under `parent` (the group when null), in its template's local pose; OnSpawned has run.
  Object* Spawn(std::string_view templateName, Object* parent = nullptr);
  // Runs OnDespawned, ends the object's life, tweens and routines, and puts it away. Pooled objects still attached
  // below it go back to their own pools. Does nothing for null or for an object that is not out.
  void Despawn(Object* object);
  // The same after scaled seconds, unless that life has ended by then.
  void Despawn(Object* object, double delay);
  void DespawnAll();
  bool IsSpawned(const Object* object) const { return Of(object) == this; }
  // The objects that are out, oldest first.
  std::vector<Object*> Spawned() const;

  void Prewarm(std::string_view templateName, int count);

  void Awake() override;

 private:
  class Ticket;

  Object* Make(std::string_view templateName);
  Object* TakeIdle(std::string_view templateName);
  Routine DespawnLater(Ref<Object> object, double delay);

  std::string poolName;
  std::map<std::string, std::vector<Ref<Object>>, std::less<>> idle;
  std::vector<Ref<Object>> spawned;
};

}  // namespace trellway
