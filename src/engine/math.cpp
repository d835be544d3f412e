/*
 * Builds, combines, inverts and bounds the 2-D transforms.
 */
#include "engine/math.h"

namespace trellway {

Affine Affine::Pose(const Vec2& position, double degrees, const Vec2& scale) {
  const Vec2 right = degrees == 0 ? Vec2{1, 0} : Heading(degrees);
  // The y axis is the x direction turned a quarter anticlockwise: at 90 degrees, (0, 1) gives (-1,
  // 0).
  return {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
}

Affine Affine::After(const Affine& inner) const {
  // Axes are directions, so the origin must not be added to them.
  const Affine turn{xAxis, yAxis, {}};
  return {turn.Apply(inner.xAxis), turn.Apply(inner.yAxis), Apply(inner.origin)};
}

Vec2 Affine::Unapply(const Vec2& p) const {
  if (!IsInvertible()) return {};
  const Vec2 d = p - origin;
  return Vec2{d.x * yAxis.y - d.y * yAxis.x, d.y * xAxis.x - d.x * xAxis.y} / Determinant();
}

Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 half = rect.Size() / 2;
  return Rect::Around(Apply(rect.Centre()), (glm::abs(xAxis) * half.x + glm::abs(yAxis) * half.y) * 2);
}

}  // namespace trellway
