/*
 * Keeps a per-run list that colliders join in Awake, and picks by testing a world point against
 * each box.
 */
#include "engine/draw/collider.h"

#include <vector>

#include "engine/per_run.h"

namespace trellway {
namespace {

PerRun<std::vector<Ref<Collider>>> colliders;

bool Holds(const Collider& collider, const Vec2& point) {
  const Affine& toWorld = collider.Owner()->WorldTransform();
  const Rect box = Rect::Around({}, collider.size + Vec2(kRestDistance));
  // The point is carried into the object's own space, so a turned or scaled box needs no special
  // case; a transform without an inverse holds nothing.
  return toWorld.IsInvertible() && box.Contains(toWorld.Unapply(point));
}

}  // namespace

void Collider::Awake() {
  std::erase(*colliders, nullptr);
  colliders->emplace_back(this);
}

Object* Collider::Pick(const Vec2& point) {
  Object* nearest = nullptr;
  for (const Collider* collider : *colliders) {
    if (!collider || !collider->IsActiveAndEnabled() || !Holds(*collider, point)) continue;
    // Lower z is nearer; on a tie the collider that joined first wins.
    if (!nearest || collider->Owner()->Position().z < nearest->Position().z) nearest = collider->Owner();
  }
  return nearest;
}

}  // namespace trellway
