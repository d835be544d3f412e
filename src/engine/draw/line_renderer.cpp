/*
 * Draws a ribbon as one quad for each pair of neighbouring points, blending width and colour by a
 * point's index, not by distance. A trail is the same ribbon with its points recorded each
 * LateUpdate, newest first.
 */
#include "engine/draw/line_renderer.h"

#include "engine/draw/painter.h"
#include "engine/time.h"

namespace trellway {

void LineRenderer::Paint(Painter& painter) const {
  if (points.size() < 2) return;
  const std::size_t last = points.size() - 1;
  // The ribbon's right and left edge at a point, square to the way from the point before to the point after.
  const auto edgesAt = [&](std::size_t i) {
    const double along = static_cast<double>(i) / static_cast<double>(last);
    // An end point has one neighbour and stands in for the other itself. Inner points use both, so
    // the quads on either side share an edge and leave no gap at a bend.
    const Vec3 way = Normalized({Vec2(points[std::min(i + 1, last)] - points[i == 0 ? 0 : i - 1]), 0});
    const Vec2 across = Vec2{-way.y, way.x} * (Lerp(startWidth, endWidth, along) / 2);
    const Color tint = Lerp(startColor, endColor, along);
    return std::pair(DrawVertex{Vec2(points[i]) - across, {along, 0}, tint},
                     DrawVertex{Vec2(points[i]) + across, {along, 1}, tint});
  };
  for (std::size_t i = 0; i < last; ++i) {
    const auto [fromRight, fromLeft] = edgesAt(i);
    const auto [toRight, toLeft] = edgesAt(i + 1);
    painter.WorldQuad(sprite, {fromRight, toRight, toLeft, fromLeft}, blend);
  }
}

TrailRenderer::TrailRenderer() {
  endWidth = 0;
  endColor = kWhite.WithAlpha(0);
}

void TrailRenderer::Clear() {
  points.clear();
  pointTimes.clear();
}

void TrailRenderer::LateUpdate() {
  // An object at rest adds no point, so its trail shortens as the old ones expire.
  if (points.empty() || !SamePlace(points.front(), Owner()->Position())) {
    points.insert(points.begin(), Owner()->Position());
    pointTimes.insert(pointTimes.begin(), Time::Now());
  }
  // Points and times are removed in step, as they are matched by index; the newest is kept however
  // old it is.
  while (pointTimes.size() > 1 && pointTimes.back() <= Time::Now() - time) {
    points.pop_back();
    pointTimes.pop_back();
  }
}

}  // namespace trellway
