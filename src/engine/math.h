// Vectors, rectangles and 2-D transforms, all in doubles with y pointing up.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace trellway {

using Vec2 = glm::dvec2;
using Vec3 = glm::dvec3;

// GLM's own operators take only a double as the scalar.
inline Vec2 operator*(const Vec2& v, double factor) { return {v.x * factor, v.y * factor}; }
inline Vec3 operator*(const Vec3& v, double factor) { return {v.x * factor, v.y * factor, v.z * factor}; }
inline Vec2 operator/(const Vec2& v, double divisor) { return {v.x / divisor, v.y / divisor}; }
inline Vec3 operator/(const Vec3& v, double divisor) { return {v.x / divisor, v.y / divisor, v.z / divisor}; }

constexpr double kPi = std::numbers::pi;

// Two positions closer than this are the same place.
constexpr double kRestDistance = 0.00001;

constexpr double Radians(double degrees) { return degrees * kPi / 180; }
constexpr double Degrees(double radians) { return radians * 180 / kPi; }
constexpr double Clamp01(double value) { return std::clamp(value, 0.0, 1.0); }

// Exact at both ends, and not clamped.
constexpr double Lerp(double from, double to, double t) { return from * (1 - t) + to * t; }
inline Vec2 Lerp(const Vec2& from, const Vec2& to, double t) { return from * (1 - t) + to * t; }
inline Vec3 Lerp(const Vec3& from, const Vec3& to, double t) { return from * (1 - t) + to * t; }

inline bool SamePlace(double a, double b) { return std::abs(a - b) < kRestDistance; }
inline bool SamePlace(const Vec3& a, const Vec3& b) {
  const Vec3 gap = a - b;
  return gap.x * gap.x + gap.y * gap.y + gap.z * gap.z < kRestDistance * kRestDistance;
}

// The unit vector along `v`, or zero for a vector with no length.
inline Vec3 Normalized(const Vec3& v) {
  const double length = glm::length(v);
  return length < kRestDistance ? Vec3{} : v / length;
}

// The unit vector at an angle counted anticlockwise from the right.
inline Vec2 Heading(double degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

struct Rect {
  Vec2 min;
  Vec2 max;

  static Rect Around(const Vec2& centre, const Vec2& size) { return {centre - size / 2, centre + size / 2}; }
  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) / 2; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(const Vec2& p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  bool operator==(const Rect&) const = default;
};

// Maps one plane onto another: where the two axes and the origin end up.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  // Scales, then turns, then moves.
  static Affine Pose(const Vec2& position, double degrees, const Vec2& scale);

  Vec2 Apply(const Vec2& p) const {
    return {xAxis.x * p.x + yAxis.x * p.y + origin.x, xAxis.y * p.x + yAxis.y * p.y + origin.y};
  }
  // This transform applied after `inner`.
  Affine After(const Affine& inner) const;
  bool IsInvertible() const { return Determinant() != 0; }
  // The point that lands on `p`; the origin when everything is squashed flat.
  Vec2 Unapply(const Vec2& p) const;
  // The upright rectangle around the image of `rect`.
  Rect Bounds(const Rect& rect) const;
  double Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
};

}  // namespace trellway
