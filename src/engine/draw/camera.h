// Camera: a flat view, centred on its object, of one layer and of the canvases that name it.
#pragma once

#include <optional>

#include "engine/scene/object.h"

namespace trellway {

class Camera : public Component {
 public:
  // Without a layer it draws only its canvases.
  explicit Camera(double depth = 0, std::optional<Layer> layer = std::nullopt) : depth(depth), layer(layer) {}

  // The camera last made main, while it is alive.
  static Camera* Main();
  void MakeMain();

  // Half the height of the view in world units. Until it is set, a world unit is a screen unit.
  double OrthographicSize() const;
  void SetOrthographicSize(double halfHeight) { orthographicSize = halfHeight; }
  Vec2 ViewSize() const;

  Affine WorldToScreenTransform() const;
  Vec2 WorldToScreen(const Vec3& point) const { return WorldToScreenTransform().Apply(point); }
  // World points come back with z 0. The viewport runs from (0, 0) at the bottom left to (1, 1).
  Vec3 ScreenToWorld(const Vec2& point) const { return {WorldToScreenTransform().Unapply(point), 0}; }
  Vec2 WorldToViewport(const Vec3& point) const;
  Vec3 ViewportToWorld(const Vec2& point) const;
  // The point in `other`'s world that is shown where this camera shows `point`.
  Vec3 CarryTo(const Camera* other, const Vec3& point) const { return other->ScreenToWorld(WorldToScreen(point)); }

  // Higher depths are drawn later, and take the pointer first.
  double depth;
  std::optional<Layer> layer;

 private:
  std::optional<double> orthographicSize;
};

}  // namespace trellway
