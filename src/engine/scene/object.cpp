/*
 * Builds and changes the tree of objects, in which a parent owns its children and a child points
 * back at its parent. Moving, reordering and destroying go through DetachFromParent, which hands
 * ownership to the caller. SetActive and SetParent lead to RefreshActivity, which works out
 * activeInTree down the tree before it tells the components. Destroy sends the last callbacks
 * while the objects are still alive, then marks the subtree dead and gives it to the world to
 * free.
 */
#include "engine/scene/object.h"

#include <stdexcept>

#include "engine/per_run.h"
#include "engine/scene/world.h"

namespace trellway {
namespace {

Routine DestroyLater(Ref<Object> object, double delay) {
  co_await Seconds(delay);
  if (object.SameLife()) Destroy(object);
}

}  // namespace

Object* TreeRoot() { return World::Current().root.get(); }

Object* Object::Create(std::string name) { return TreeRoot()->AddChild(std::move(name)); }

std::unique_ptr<Object> Object::Make(std::string name) { return std::make_unique<Object>(Key{}, std::move(name)); }

Object::~Object() = default;

Object* Object::AddChild(std::string childName, const Vec2& position, const Vec2& size) {
  Object* child = children.emplace_back(Make(std::move(childName))).get();
  child->parent = this;
  child->activeInTree = activeInTree;
  child->offset = {position, 0};
  child->sizeDelta = size;
  // A child added to a dead object is dead from the start.
  if (!IsAlive()) child->MarkTreeDead();
  return child;
}

// Children of the tree root report null, so the root stays hidden from callers.
Object* Object::Parent() const { return parent && parent->parent ? parent : nullptr; }

void Object::SetParent(Object* newParent, Keep keep) {
  if (!newParent) newParent = TreeRoot();
  if (newParent == parent || !IsAlive()) return;
  if (!newParent->IsAlive()) return Destroy(this);
  if (newParent->IsWithin(this)) throw std::logic_error(name + " cannot be put under itself");

  // The world pose depends on the chain of parents, so it is read before the move.
  const Vec3 position = Position();
  const double turn = Rotation();
  const Vec2 worldScale = WorldScale();
  // DetachFromParent searches the old parent's list, so parent may change only after it.
  newParent->children.push_back(DetachFromParent());
  parent = newParent;
  PoseChanged();
  // A parent scaled to zero cannot be inverted, and the division below would fail; the local pose
  // is then kept. Otherwise a world scale of 2 under a parent of 4 becomes a local 0.5.
  if (keep == Keep::WorldPose && parent->WorldTransform().IsInvertible()) {
    SetLocalScale(worldScale / parent->WorldScale());
    SetRotation(turn);
    SetPosition(position);
  }
  RefreshActivity();
}

// Leaves the parent pointer as it was. The result is the only owner, so dropping it frees the
// whole subtree.
std::unique_ptr<Object> Object::DetachFromParent() {
  const auto place = parent->children.begin() + SiblingIndex();
  std::unique_ptr<Object> self = std::move(*place);
  parent->children.erase(place);
  return self;
}

std::vector<Object*> Object::Children() const {
  std::vector<Object*> list;
  list.reserve(children.size());
  for (const auto& child : children) list.push_back(child.get());
  return list;
}

// For "Panel/Title" it takes the first child named Panel and looks for Title in that one. A second
// Panel is not tried if the first has no Title.
Object* Object::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  const auto child = std::ranges::find(children, path.substr(0, slash), &Object::Name);
  if (child == children.end()) return nullptr;
  return slash == std::string_view::npos ? child->get() : (*child)->Find(path.substr(slash + 1));
}

bool Object::IsWithin(const Object* ancestor) const {
  return this == ancestor || (parent && parent->IsWithin(ancestor));
}

int Object::SiblingIndex() const {
  const auto& siblings = parent->children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
  if (!IsAlive()) return;
  auto self = DetachFromParent();
  // The index counts the siblings without this object. With A, B and C, moving A to 1 gives B, A,
  // C, and any index above 2 puts it last.
  parent->children.insert(parent->children.begin() + std::clamp(index, 0, parent->ChildCount()), std::move(self));
}

void Object::SetAsLastSibling() { SetSiblingIndex(parent->ChildCount()); }

void Object::SetActive(bool active) {
  activeSelf = active;
  RefreshActivity();
}

// All flags change before any component hears of it, so that each callback sees the tree as it now is.
void Object::RefreshActivity() {
  // Held as Ref and tested before each call, since one callback may destroy a component further
  // on.
  std::vector<Ref<Component>> changed;
  SpreadActivity(changed);
  for (Component* component : changed) {
    if (component) component->Refresh();
  }
}

void Object::SpreadActivity(std::vector<Ref<Component>>& changed) {
  const bool active = activeSelf && IsAlive() && parent->activeInTree;
  // If this flag stays the same, nothing below it changes either, so the subtree is skipped.
  if (std::exchange(activeInTree, active) == active) return;
  for (const auto& component : components) changed.emplace_back(component.get());
  for (const auto& child : children) child->SpreadActivity(changed);
}

Layer Object::GetLayer() const {
  if (layer) return *layer;
  return parent ? parent->GetLayer() : Layer();
}

void Object::Attach(std::unique_ptr<Component> component) {
  Component& added = *components.emplace_back(std::move(component));
  added.owner = this;
  added.serial = World::Current().nextSerial++;
  if (IsAlive()) return added.Refresh();
  MarkTreeDead();
}

void Object::MarkTreeDead() {
  MarkDead();
  beingDestroyed = true;
  activeInTree = false;
  for (const auto& component : components) {
    component->MarkDead();
    // Set directly, not through Retire, so no callbacks are sent from here.
    component->retiring = true;
    component->running = false;
    component->routines.StopAll();
  }
  for (const auto& child : children) child->MarkTreeDead();
}

void Object::BeginNextLifeOfTree() {
  BeginNextLife();
  for (const auto& component : components) component->BeginNextLife();
  for (const auto& child : children) child->BeginNextLifeOfTree();
}

void Destroy(Object* object) {
  // The flag is set before the callbacks, so a Destroy of the same object from one of them returns
  // at once.
  if (!object || std::exchange(object->beingDestroyed, true)) return;
  for (Component* component : object->GetAllInChildren<Component>(Search::IncludeInactive)) component->Retire();
  if (!object->IsAlive()) return;  // One of its callbacks destroyed an ancestor.
  object->MarkTreeDead();
  // It keeps pointing at its parent, which cannot be freed any sooner, so its pose can still be read.
  World::Current().FreeAtEndOfFrame(object->DetachFromParent());
}

void Destroy(Object* object, double delay) {
  // The wait runs on a host apart from the object's components, so deactivating the object does
  // not cancel it.
  static PerRun<RoutineHost> host;
  host->Start(DestroyLater(object, delay));
}

}  // namespace trellway
