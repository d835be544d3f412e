// Collider: a box, centred on its object, that picking can find.
#pragma once

#include "engine/scene/object.h"

namespace trellway {

class Collider : public Component {
 public:
  explicit Collider(const Vec2& size) : size(size) {}

  // The nearest object whose active collider holds the world point, or null. Boxes that touch leave no gap.
  static Object* Pick(const Vec2& point);

  void Awake() override;

  Vec2 size;
};

}  // namespace trellway
