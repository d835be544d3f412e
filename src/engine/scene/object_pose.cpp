/*
 * Setters store an object's local numbers and mark its pose stale; the world transform is worked
 * out when WorldTransform() is next read. A refresh asks the parent for its transform first, so
 * ancestors are brought up to date along the way. Anchors and stretched sizes are read from the
 * parent on demand, which is why a change of size or pivot also makes the poses below stale.
 */
#include "engine/scene/object.h"

namespace trellway {

void Object::SetPosition(const Vec3& position) {
  // Under a parent that is scaled to nothing, every local position is the same place.
  if (parent->WorldTransform().IsInvertible()) SetLocalPosition(parent->ToLocal(position));
}

void Object::SetLocalPosition(const Vec3& position) {
  // A local position is measured from the parent's pivot, the stored offset from the anchor point.
  // In a parent 200 wide with a centred pivot, a right-hand anchor lies at x 100, so local x 130
  // is stored as 30.
  const Vec3 newOffset = position - Vec3{AnchorPoint(), 0};
  if (std::exchange(offset, newOffset) != newOffset) PoseChanged();
}

double Object::Rotation() const { return parent ? parent->Rotation() + rotation : rotation; }

void Object::SetRotation(double degrees) { SetLocalRotation(degrees - parent->Rotation()); }

void Object::SetLocalRotation(double degrees) {
  if (std::exchange(rotation, degrees) != degrees) PoseChanged();
}

void Object::SetLocalScale(const Vec2& newScale) {
  if (std::exchange(scale, newScale) != newScale) PoseChanged();
}

Vec2 Object::WorldScale() const { return parent ? parent->WorldScale() * scale : scale; }

Vec3 Object::ToWorld(const Vec3& local) const { return {WorldTransform().Apply(local), Position().z + local.z}; }

Vec3 Object::ToLocal(const Vec3& point) const { return {WorldTransform().Unapply(point), point.z - Position().z}; }

Vec2 Object::Size() const { return AnchorSpan() + sizeDelta; }

Object* Object::SetSizeDelta(const Vec2& delta) {
  return std::exchange(sizeDelta, delta) != delta ? PoseChanged() : this;
}

Object* Object::SetAnchoredPosition(const Vec2& position) {
  if (Vec2(offset) == position) return this;
  offset = {position, offset.z};
  return PoseChanged();
}

Object* Object::SetAnchors(const Vec2& min, const Vec2& max) {
  anchorMin = min;
  anchorMax = max;
  return PoseChanged();
}

Object* Object::SetPivot(const Vec2& point) {
  pivot = point;
  return PoseChanged();
}

Object* Object::SetOffsets(const Vec2& min, const Vec2& max) {
  // Stretch(10) arrives here with 10 and -10: the delta is -20 and, with a centred pivot, the
  // anchored position is 10 - 20 * 0.5 = 0. In a parent 200 wide the object is then 180 wide.
  return SetSizeDelta(max - min)->SetAnchoredPosition(min + (max - min) * pivot);
}

Object* Object::Stretch(double margin) {
  return SetAnchors(anchor::kBottomLeft, anchor::kTopRight)->SetOffsets({margin, margin}, {-margin, -margin});
}

Rect Object::LocalRect() const {
  const Vec2 size = Size();
  return {-size * pivot, size - size * pivot};
}

Vec2 Object::AnchorPoint() const {
  if (!parent) return {};
  // Between spread anchors the pivot picks the point: anchors 0 to 1, pivot 0.25 and a parent
  // pivot of 0.5 give -0.25 of the parent's size.
  const Vec2 fromParentPivot = anchorMin + (anchorMax - anchorMin) * pivot - parent->pivot;
  return fromParentPivot == Vec2{} ? Vec2{} : fromParentPivot * parent->Size();
}

Vec2 Object::AnchorSpan() const { return anchorMin == anchorMax ? Vec2{} : (anchorMax - anchorMin) * parent->Size(); }

// Below a stale pose every pose is stale, so there is no need to go further down.
Object* Object::PoseChanged() {
  if (!std::exchange(poseIsStale, true)) {
    for (const auto& child : children) child->PoseChanged();
  }
  return this;
}

void Object::RefreshPose() const {
  poseIsStale = false;
  if (!parent) return;
  world = parent->WorldTransform().After(Affine::Pose(LocalPosition(), rotation, scale));
  // Must follow the call to the parent's WorldTransform(), which is what brings its worldZ up to
  // date.
  worldZ = parent->worldZ + offset.z;
}

}  // namespace trellway
