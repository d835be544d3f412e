// Ribbons: a line through given points, and the trail that a moving object leaves.
#pragma once

#include <vector>

#include "engine/draw/graphic.h"

namespace trellway {

// The sprite, if any, is stretched from the first point to the last.
class LineRenderer : public SpriteGraphic {
 public:
  void Paint(Painter& painter) const override;

  std::vector<Vec3> points;  // In the world.
  double startWidth = 4;
  double endWidth = 4;
  Color startColor;
  Color endColor;
};

// Starts at the object and thins out to where it was `time` seconds ago.
class TrailRenderer : public LineRenderer {
 public:
  TrailRenderer();

  void OnEnable() override { Clear(); }
  void LateUpdate() override;
  void Clear();

  double time = 0.25;

 private:
  std::vector<double> pointTimes;
};

}  // namespace trellway
