// Object: a node of the scene tree with a pose, a rectangle and the components it owns.
#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"
#include "engine/scene/ref.h"

namespace trellway {

// Points of a rectangle as fractions of its size, for anchors and pivots.
namespace anchor {
constexpr Vec2 kTopLeft{0, 1}, kTop{0.5, 1}, kTopRight{1, 1};
constexpr Vec2 kLeft{0, 0.5}, kCentre{0.5, 0.5}, kRight{1, 0.5};
constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5, 0}, kBottomRight{1, 0};
}  // namespace anchor

enum class Search { ActiveOnly, IncludeInactive };

// What re-parenting leaves unchanged.
enum class Keep { WorldPose, LocalPose };

class Object final : public Entity {
  struct Key {};

 public:
  // Only Create, AddChild and Instantiate make objects.
  Object(Key, std::string name) : name(std::move(name)) {}
  // A new, active object at the top of the tree.
  static Object* Create(std::string name);
  ~Object() override;

  const std::string& Name() const { return name; }
  void SetName(std::string newName) { name = std::move(newName); }

  // ---- Tree

  Object* AddChild(std::string childName, const Vec2& position = {}, const Vec2& size = {});
  // Null at the top of the tree.
  Object* Parent() const;
  void SetParent(Object* newParent, Keep keep = Keep::WorldPose);
  // A copy, so that the loop over it may move or destroy children.
  std::vector<Object*> Children() const;
  int ChildCount() const { return static_cast<int>(children.size()); }
  Object* Child(int index) const { return children.at(static_cast<std::size_t>(index)).get(); }
  // A child by name, or a descendant by a path such as "Panel/Title"; null when there is none.
  Object* Find(std::string_view path) const;
  bool IsWithin(const Object* ancestor) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  // The object's own switch, and whether it and all its ancestors are on.
  bool IsActiveSelf() const { return activeSelf; }
  bool IsActive() const { return activeInTree; }
  void SetActive(bool active);

  // An object that was given no layer is on its parent's.
  Layer GetLayer() const;
  const std::optional<Layer>& OwnLayer() const { return layer; }
  void SetLayer(std::optional<Layer> newLayer) { layer = newLayer; }

  // ---- Components

  template <std::derived_from<Component> T, class... Args>
  T* Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* added = component.get();
    using Inherited = void (Component::*)();
    added->hasUpdate = !requires {
      { &T::Update } -> std::same_as<Inherited>;
    };
    added->hasLateUpdate = !requires {
      { &T::LateUpdate } -> std::same_as<Inherited>;
    };
    Attach(std::move(component));
    return added;
  }

  // The first component that is a T, or null.
  template <class T>
  T* Get() const {
    for (const auto& component : components) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  // These search this object and then, depth first, those below it.
  template <class T>
  T* GetInChildren(Search search = Search::ActiveOnly) const {
    if (T* own = Get<T>()) return own;
    for (const auto& child : children) {
      if (!child->IsFoundBy(search)) continue;
      if (T* match = child->GetInChildren<T>(search)) return match;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetAllInChildren(Search search = Search::ActiveOnly) const {
    std::vector<T*> found;
    Collect(search, found);
    return found;
  }

  template <class T>
  T* GetInParents() const {
    T* own = Get<T>();
    return own || !parent ? own : parent->GetInParents<T>();
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  // ---- Pose. Y is up, lower z is nearer, and turns are in degrees, anticlockwise. A Vec2 position keeps z.

  Vec3 Position() const {
    const Vec2& origin = WorldTransform().origin;
    return {origin.x, origin.y, worldZ};
  }
  void SetPosition(const Vec3& position);
  void SetPosition(const Vec2& position) { SetPosition(Vec3{position, Position().z}); }
  Vec3 LocalPosition() const { return {AnchorPoint() + Vec2(offset), offset.z}; }
  void SetLocalPosition(const Vec3& position);
  void SetLocalPosition(const Vec2& position) { SetLocalPosition(Vec3{position, offset.z}); }

  double Rotation() const;
  void SetRotation(double degrees);
  double LocalRotation() const { return rotation; }
  void SetLocalRotation(double degrees);

  Vec2 LocalScale() const { return scale; }
  void SetLocalScale(const Vec2& newScale);
  void SetLocalScale(double uniform) { SetLocalScale({uniform, uniform}); }
  Vec2 WorldScale() const;

  const Affine& WorldTransform() const {
    if (poseIsStale) RefreshPose();
    return world;
  }
  Vec3 ToWorld(const Vec3& local) const;
  Vec3 ToLocal(const Vec3& point) const;

  // ---- Rectangle. It hangs from the centre of its parent's unless anchored elsewhere, and starts with no size.

  Vec2 Size() const;
  // With stretched anchors, the size is this much more than the span between them.
  Vec2 SizeDelta() const { return sizeDelta; }
  Object* SetSizeDelta(const Vec2& delta);
  Object* SetSize(const Vec2& size) { return SetSizeDelta(size - AnchorSpan()); }
  // From the anchor to the pivot.
  Vec2 AnchoredPosition() const { return offset; }
  Object* SetAnchoredPosition(const Vec2& position);
  // Moving an anchor or the pivot keeps the anchored position and the size delta.
  Object* SetAnchor(const Vec2& point) { return SetAnchors(point, point); }
  Object* SetAnchors(const Vec2& min, const Vec2& max);
  Vec2 Pivot() const { return pivot; }
  Object* SetPivot(const Vec2& point);
  // From the lower anchor to the bottom left corner, and from the upper anchor to the top right one.
  Vec2 OffsetMin() const { return Vec2(offset) - sizeDelta * pivot; }
  Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
  Object* SetOffsets(const Vec2& min, const Vec2& max);
  // Fills the parent, less a margin on every side.
  Object* Stretch(double margin = 0);
  // In the object's own space, whose origin is the pivot.
  Rect LocalRect() const;

 private:
  friend class World;
  friend class SpawnPool;
  friend void Destroy(Object* object);
  friend void Destroy(Component* component);

  static std::unique_ptr<Object> Make(std::string name);

  bool IsFoundBy(Search search) const { return activeSelf || search == Search::IncludeInactive; }
  template <class T>
  void Collect(Search search, std::vector<T*>& found) const {
    for (const auto& component : components) {
      if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    for (const auto& child : children) {
      if (child->IsFoundBy(search)) child->Collect(search, found);
    }
  }

  void Attach(std::unique_ptr<Component> component);
  std::unique_ptr<Object> DetachFromParent();
  void RefreshActivity();
  void SpreadActivity(std::vector<Ref<Component>>& changed);
  void MarkTreeDead();
  void BeginNextLifeOfTree();

  Vec2 AnchorPoint() const;
  Vec2 AnchorSpan() const;
  Object* PoseChanged();
  void RefreshPose() const;

  std::string name;
  Object* parent = nullptr;
  std::vector<std::unique_ptr<Object>> children;
  std::vector<std::unique_ptr<Component>> components;
  std::optional<Layer> layer;
  bool activeSelf = true;
  bool activeInTree = true;
  bool beingDestroyed = false;

  Vec3 offset;
  double rotation = 0;
  Vec2 scale{1, 1};
  Vec2 anchorMin = anchor::kCentre;
  Vec2 anchorMax = anchor::kCentre;
  Vec2 pivot = anchor::kCentre;
  Vec2 sizeDelta;

  mutable bool poseIsStale = true;
  mutable Affine world;
  mutable double worldZ = 0;
};

// Marks the object and all below it dead at once; the memory lasts to the end of the frame. Null is ignored.
void Destroy(Object* object);
// Destroys it after scaled seconds.
void Destroy(Object* object, double delay);

// The object above every scene.
Object* TreeRoot();

// The first active component of a type in any scene, or null. It walks the whole tree.
template <class T>
T* FindComponent() {
  return TreeRoot()->GetInChildren<T>();
}

}  // namespace trellway
