/*
 * Objects go round between resting, switched off under the pool's group, and being out. A Ticket
 * component on each root remembers its pool, its template and the pose to restore. Spawn takes a
 * resting object or makes one, resets and wakes it, then tells its components; Despawn undoes this
 * and lists the object as idle last. Both begin a new life, by which a delayed despawn notices
 * that its object has moved on.
 */
#include "engine/scene/spawn_pool.h"

#include "engine/diagnostics/failure.h"
#include "engine/per_run.h"
#include "engine/scene/frame_phases.h"
#include "engine/scene/template.h"

namespace trellway {
namespace {

PerRun<std::map<std::string, Ref<SpawnPool>, std::less<>>> poolsByName;

void TellComponents(const Object* object, void (Component::*call)()) {
  for (Component* component : object->GetAllInChildren<Component>(Search::IncludeInactive)) {
    // The list was gathered beforehand, so an earlier call may have destroyed a component that is
    // still in it.
    if (component->IsAlive()) Guarded(object->Name(), [&] { (component->*call)(); });
  }
}

// Callbacks run by a despawn can remove further children, so the index is cut to the present
// count: after i = 4 with 2 children left, the next is 1.
void ReturnPooledDescendants(const Object* object) {
  // Backwards, since a child that is returned leaves the list.
  for (int i = object->ChildCount() - 1; i >= 0; i = std::min(i, object->ChildCount()) - 1) {
    Object* child = object->Child(i);
    if (SpawnPool* pool = SpawnPool::Of(child)) {
      pool->Despawn(child);
    } else {
      ReturnPooledDescendants(child);
    }
  }
}

}  // namespace

// What the pool knows about one of its objects.
class SpawnPool::Ticket : public Component {
 public:
  Ref<SpawnPool> pool;
  std::string templateName;
  Vec3 position;
  double rotation = 0;
  Vec2 scale;
  std::optional<Layer> layer;
  // Set while the object is spawned. Of() and IsSpawned() answer from it, so a resting object
  // belongs to no pool as far as they can tell.
  bool isOut = false;
};

SpawnPool* SpawnPool::Find(std::string_view poolName) {
  const auto found = poolsByName->find(poolName);
  return found == poolsByName->end() ? nullptr : found->second.Get();
}

SpawnPool* SpawnPool::Of(const Object* object) {
  const Ticket* ticket = object && object->IsAlive() ? object->Get<Ticket>() : nullptr;
  return ticket && ticket->isOut ? ticket->pool.Get() : nullptr;
}

// A later pool with the same name takes over the entry.
void SpawnPool::Awake() { (*poolsByName)[poolName] = this; }

Object* SpawnPool::Make(std::string_view templateName) {
  const Template original(templateName);
  return Instantiate({original.Name(),
                      [&](Object* root) {
                        // First on the object, where it is found fastest.
                        auto* ticket = root->Add<Ticket>();
                        // An unregistered name throws here, inside the build, and Instantiate then
                        // destroys the unfinished root.
                        original.Builder()(root);
                        // Switched off while still in the workshop, so the move to the group does
                        // not wake it; a prewarmed object sleeps until its first Spawn.
                        root->SetActive(false);
                        ticket->pool = this;
                        ticket->templateName = original.Name();
                        // Read after the builder has run, since the builder is what sets the pose.
                        ticket->position = root->LocalPosition();
                        ticket->rotation = root->LocalRotation();
                        ticket->scale = root->LocalScale();
                        ticket->layer = root->OwnLayer();
                      }},
                     Group());
}

Object* SpawnPool::TakeIdle(std::string_view templateName) {
  const auto found = idle.find(templateName);
  if (found == idle.end()) return nullptr;
  // The one that has rested longest, so that a routine still running on the latest is not confused by its reuse.
  auto& resting = found->second;
  // Objects destroyed while they rested read as null here.
  std::erase(resting, nullptr);
  if (resting.empty()) return nullptr;
  Object* object = resting.front();
  resting.erase(resting.begin());
  return object;
}

Object* SpawnPool::Spawn(std::string_view templateName, Object* parent) {
  Object* object = TakeIdle(templateName);
  if (!object) object = Make(templateName);
  auto* ticket = object->Get<Ticket>();
  ticket->isOut = true;
  spawned.emplace_back(object);

  object->BeginNextLifeOfTree();
  object->SetParent(Group(), Keep::LocalPose);
  object->SetLocalPosition(ticket->position);
  object->SetLocalRotation(ticket->rotation);
  object->SetLocalScale(ticket->scale);
  object->SetLayer(ticket->layer);
  // Woken under the group, since the parent may be inactive.
  object->SetActive(true);
  // The pose is already restored, but the object is still under the group: OnSpawned does not see
  // the parent that was asked for.
  TellComponents(object, &Component::OnSpawned);
  if (parent) object->SetParent(parent, Keep::LocalPose);
  return object;
}

void SpawnPool::Despawn(Object* object) {
  if (!IsSpawned(object)) return;
  auto* ticket = object->Get<Ticket>();
  // Cleared before any callback runs, so a nested Despawn of the same object returns at once.
  ticket->isOut = false;
  std::erase_if(spawned, [object](const Object* each) { return !each || each == object; });

  // Pooled descendants leave first; otherwise they would be told, switched off and put away as
  // part of this object.
  ReturnPooledDescendants(object);
  detail::KillTweensWithin(object);
  TellComponents(object, &Component::OnDespawned);
  object->SetActive(false);
  object->BeginNextLifeOfTree();
  object->SetParent(Group());
  // Listed only now, so that a Spawn from within OnDespawned cannot take the object halfway
  // through its return.
  idle[ticket->templateName].emplace_back(object);
}

void SpawnPool::Despawn(Object* object, double delay) {
  if (IsSpawned(object)) StartRoutine(DespawnLater(object, delay));
}

// The Ref is taken by value when the delay is requested and so holds the life of that moment. If
// the object is despawned and spawned again during the wait, SameLife() is false and the new user
// keeps it.
Routine SpawnPool::DespawnLater(Ref<Object> object, double delay) {
  co_await Seconds(delay);
  if (object.SameLife()) Despawn(object);
}

void SpawnPool::DespawnAll() {
  // Spawned() returns a copy, which Despawn can't disturb as it erases from the list. Objects that
  // went back along with an earlier one are passed over.
  for (Object* object : Spawned()) Despawn(object);
}

std::vector<Object*> SpawnPool::Spawned() const {
  std::vector<Object*> alive(spawned.begin(), spawned.end());
  std::erase(alive, nullptr);
  return alive;
}

// Tops up the resting objects instead of adding to them: with 3 at rest and a count of 5, it makes
// 2.
void SpawnPool::Prewarm(std::string_view templateName, int count) {
  auto& resting = idle[std::string(templateName)];
  while (std::ssize(resting) < count) resting.emplace_back(Make(templateName));
}

}  // namespace trellway
