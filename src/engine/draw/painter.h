// Painter: what one graphic draws with. It knows the way to the screen and what the graphic's ancestors do to it.
#pragma once

#include "engine/draw/draw_list.h"
#include "engine/draw/graphic.h"

namespace trellway {

struct PaintContext {
  Affine worldToScreen;
  Color tint;
  Rect clip;
};

class Painter {
 public:
  static constexpr Rect kWholeSprite{{0, 0}, {1, 1}};

  Painter(DrawList& list, const PaintContext& context, const Graphic& graphic);

  // Draws a window of the sprite over `area`, in the object's space. A gradient spans `whole`.
  void Picture(const Sprite& sprite, const Rect& area, const Rect& uv, const Rect& whole);
  void Words(std::string_view text, const TextStyle& style);
  // Draws a quad whose corners are in the world.
  void WorldQuad(const Sprite& sprite, std::array<DrawVertex, 4> corners, Blend blend);

 private:
  Color GradientAt(double fraction) const;

  DrawList& list;
  const PaintContext& context;
  const Graphic& graphic;
};

// The corners of a rectangle in the order that a quad takes them.
inline std::array<Vec2, 4> CornersOf(const Rect& rect) {
  return {rect.min, Vec2{rect.max.x, rect.min.y}, rect.max, Vec2{rect.min.x, rect.max.y}};
}

}  // namespace trellway
