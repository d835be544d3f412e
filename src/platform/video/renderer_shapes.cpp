// Whole sprites drawn otherwise than as their quad: upright from pictures of them turned, or cut to their shape.
#include <numbers>

#include "platform/video/quad_facts.h"
#include "platform/video/rectangles.h"
#include "platform/video/renderer.h"

namespace trellway {
namespace {

// Leaving out less than these would not pay for the extra quads.
constexpr double kLeastHole = 0.3;
constexpr double kMostCut = 0.5;

}  // namespace

bool Renderer::DrawTurned(const DrawQuad& quad, const TextureCache::Entry& page) {
  const Color& color = quad.corners[0].color;
  if (!IsWholeSprite(quad) ||
      !std::ranges::all_of(quad.corners, [&](const DrawVertex& corner) { return corner.color == color; })) {
    return false;
  }
  std::array<Vec2, 4> corners;
  for (std::size_t i = 0; i < corners.size(); ++i) corners[i] = toPixels.Apply(quad.corners[i].position);
  const std::optional<TurnedPictures::Picture> picture =
      turned.Find(*quad.sprite, corners, page.FootprintOf(*quad.sprite).reach);
  if (!picture) return false;
  // Only where the survey found that the sprite may draw, which the picture's margin may pass by a pixel.
  const SDL_Rect& all = picture->pixels;
  const SDL_Rect shown = Intersection(all, itemArea);
  if (IsEmpty(shown)) return true;
  SetTexture(picture->texture, false);
  const auto add = [&](int x, int y) {
    const Vec2 uv{static_cast<double>(x - all.x) / all.w, static_cast<double>(y - all.y) / all.h};
    AddVertex(Vec2{x, y}, uv, color, quad.blend);
  };
  add(shown.x, shown.y + shown.h);
  add(shown.x + shown.w, shown.y + shown.h);
  add(shown.x + shown.w, shown.y);
  add(shown.x, shown.y);
  return true;
}

// An octagon that leaves out the clear corners, cut by lines that touch the circle of the sprite's reach, and when the
// middle is clear too, a ring of eight quads around a hole inside the clear circle.
bool Renderer::DrawShape(const DrawQuad& quad, const Affine& toTexture, const TextureCache::Footprint& footprint) {
  const double cut = std::min(footprint.reach * std::numbers::sqrt2 - 1, 1.0);
  const bool hasHole = footprint.hole >= kLeastHole;
  if (!hasHole && cut > kMostCut) return false;
  if (footprint.reach <= 0) return true;

  // Around the middle, from just above the right-hand side, with -1 to 1 across the quad.
  const std::array<Vec2, 8> outline{Vec2{1, -cut}, {1, cut},   {cut, 1},   {-cut, 1},
                                    {-1, cut},     {-1, -cut}, {-cut, -1}, {cut, -1}};
  const auto add = [&](const Vec2& point) {
    const Vec2 uv = (point + 1.0) / 2.0;
    const auto& [bottomLeft, bottomRight, topRight, topLeft] = quad.corners;
    const Vec2 position = Lerp(Lerp(bottomLeft.position, bottomRight.position, uv.x),
                               Lerp(topLeft.position, topRight.position, uv.x), uv.y);
    const Color color =
        Lerp(Lerp(bottomLeft.color, bottomRight.color, uv.x), Lerp(topLeft.color, topRight.color, uv.x), uv.y);
    AddVertex(toPixels.Apply(position), toTexture.Apply(uv), color, quad.blend);
  };
  if (!hasHole) {
    for (const auto& [a, b, c, d] : {std::array{5, 6, 7, 0}, {5, 0, 1, 4}, {4, 1, 2, 3}}) {
      for (const int corner : {a, b, c, d}) add(outline[corner]);
    }
    return true;
  }
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec2& next = outline[(i + 1) % outline.size()];
    add(glm::normalize(outline[i]) * footprint.hole);
    add(outline[i]);
    add(next);
    add(glm::normalize(next) * footprint.hole);
  }
  return true;
}

}  // namespace trellway
