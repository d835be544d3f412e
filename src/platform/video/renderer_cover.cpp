// Where an opaque item replaces all below it, so that nothing below need be drawn there.
#include "platform/video/quad_facts.h"
#include "platform/video/rectangles.h"
#include "platform/video/renderer.h"

namespace trellway {

bool Renderer::Footprint::Covers(const SDL_Rect& pixels) const {
  if (Contains(cover, pixels)) return true;
  if (discHalf.x <= 0 || discHalf.y <= 0 || !Contains(clip, pixels)) return false;
  // The ellipse holds the rectangle when it holds its corners.
  for (const int x : {pixels.x, pixels.x + pixels.w}) {
    for (const int y : {pixels.y, pixels.y + pixels.h}) {
      const Vec2 offset = (Vec2{x, y} - discMiddle) / discHalf;
      if (glm::dot(offset, offset) > 1) return false;
    }
  }
  return true;
}

void Renderer::FindCover(const DrawQuad& quad, const Rect& quadBounds, const TextureCache::Entry* page,
                         Footprint& footprint) {
  footprint.cover = {};
  footprint.discHalf = {};
  const auto& [bottomLeft, bottomRight, topRight, topLeft] = quad.corners;
  const bool upright = bottomLeft.position.y == bottomRight.position.y && topLeft.position.y == topRight.position.y &&
                       bottomLeft.position.x == topLeft.position.x && bottomRight.position.x == topRight.position.x;
  if (!upright || !CoversBelow(quad) || (quad.sprite && !IsWholeSprite(quad)) ||
      static_cast<double>(footprint.area.w) * footprint.area.h < kLeastOpaquePixels) {
    return;
  }
  double inset = 0;
  const Rect bounds = toPixels.Bounds(quadBounds);
  if (quad.sprite) {
    if (!page) return;
    inset = page->OpaqueInsetOf(*quad.sprite);
    if (inset >= TextureCache::Fill().opaqueInset) return;
    // With a pixel less all round for rounding.
    footprint.discMiddle = bounds.Centre();
    footprint.discHalf = glm::max(bounds.Size() / 2.0 * page->OpaqueReachOf(*quad.sprite) - 1.0, 0.0);
  }
  const Vec2 margin = bounds.Size() * inset;
  // Only pixels whose every sample lies inside, with one more all round for rounding.
  const glm::ivec2 min(glm::ceil(bounds.min + margin) + 1.0);
  const glm::ivec2 max(glm::floor(bounds.max - margin) - 1.0);
  if (max.x > min.x && max.y > min.y)
    footprint.cover = Intersection({min.x, min.y, max.x - min.x, max.y - min.y}, footprint.clip);
}

std::optional<std::size_t> Renderer::LastHiding(const SDL_Rect& area) const {
  for (std::size_t item = footprints.size(); item > 0; --item) {
    if (footprints[item - 1].Covers(area)) return item - 1;
  }
  return std::nullopt;
}

}  // namespace trellway
