// What the renderer reads off a quad, wherever it surveys or draws it.
#pragma once

#include <algorithm>
#include <array>

#include <SDL_pixels.h>

#include "engine/draw/draw_list.h"

namespace trellway {

// Smaller opaque quads are drawn with their blended neighbours, so as not to split a batch for no gain: this is the
// tile that software GL shades at once.
constexpr double kLeastOpaquePixels = 64 * 64;

// Also turns a NaN into 0.
inline float Saturate(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }

// Whether the quad hides what lies below it wherever its texture does: filtering within the sprite's own pixels, with
// no alpha of its own to fade it.
inline bool CoversBelow(const DrawQuad& quad) {
  return quad.blend == Blend::Alpha && std::ranges::all_of(quad.corners, [](const DrawVertex& corner) {
           return ToByte(corner.color.a) == SDL_ALPHA_OPAQUE && corner.uv.x >= 0 && corner.uv.x <= 1 &&
                  corner.uv.y >= 0 && corner.uv.y <= 1;
         });
}

inline bool IsWholeSprite(const DrawQuad& quad) {
  constexpr std::array<Vec2, 4> kWhole{Vec2{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (std::size_t i = 0; i < kWhole.size(); ++i) {
    if (quad.corners[i].uv != kWhole[i]) return false;
  }
  return true;
}

inline Rect BoundsOf(const DrawQuad& quad) {
  Rect bounds{quad.corners[0].position, quad.corners[0].position};
  for (const DrawVertex& corner : quad.corners)
    bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
  return bounds;
}

// The colour that a corner gives its vertex: premultiplied by its alpha, which an additive quad then drops.
inline SDL_Color VertexColor(const Color& color, Blend blend) {
  const float alpha = Saturate(color.a);
  return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha),
          ToByte(blend == Blend::Additive ? 0 : alpha)};
}

// Whether every corner's vertex is clear black, which adds nothing to the pixels below whatever the texture holds.
inline bool IsBlank(const DrawQuad& quad) {
  return std::ranges::all_of(quad.corners, [&](const DrawVertex& corner) {
    const SDL_Color color = VertexColor(corner.color, quad.blend);
    return color.r == 0 && color.g == 0 && color.b == 0 && color.a == 0;
  });
}

inline bool IsSeen(const DrawQuad& quad, const Rect& clip) {
  return !BoundsOf(quad).Intersection(clip).IsEmpty() && !IsBlank(quad);
}

}  // namespace trellway
