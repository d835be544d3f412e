/*
 * Turns one graphic's shapes into draw list items: corners go to the screen, colours take in the
 * gradient, the graphic's colour and the context's tint, and what lies wholly outside the clip is
 * left out. Picture works in the object's space and passes its quad on to WorldQuad.
 */
#include "engine/draw/painter.h"

namespace trellway {

Painter::Painter(DrawList& list, const PaintContext& context, const Graphic& graphic)
    : list(list), context(context), graphic(graphic) {}

Color Painter::GradientAt(double fraction) const {
  return graphic.gradient ? Lerp(graphic.gradient->bottom, graphic.gradient->top, fraction) : kWhite;
}

void Painter::Picture(const Sprite& sprite, const Rect& area, const Rect& uv, const Rect& whole) {
  if (area.IsEmpty()) return;
  const auto positions = CornersOf(area);
  const auto uvs = CornersOf(uv);
  std::array<DrawVertex, 4> corners;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    // The gradient is measured against the whole, not the piece: an area from 0 to 50 in a whole
    // of 100 gets fractions 0 to 0.5, so pieces of one picture blend without a seam.
    corners[i] = {graphic.Owner()->WorldTransform().Apply(positions[i]), uvs[i],
                  GradientAt((positions[i].y - whole.min.y) / whole.Size().y)};
  }
  WorldQuad(sprite, corners, graphic.blend);
}

void Painter::WorldQuad(const Sprite& sprite, std::array<DrawVertex, 4> corners, Blend blend) {
  // Starts inside out, so that the first corner sets both bounds.
  Rect bounds{Vec2(HUGE_VAL), Vec2(-HUGE_VAL)};
  for (DrawVertex& corner : corners) {
    corner.position = context.worldToScreen.Apply(corner.position);
    corner.color = corner.color * graphic.color * context.tint;
    bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
  }
  if (bounds.Intersection(context.clip).IsEmpty()) return;
  list.items.push_back({DrawQuad{sprite.Data(), corners, blend}, context.clip});
}

void Painter::Words(std::string_view text, const TextStyle& style) {
  const Affine toScreen = context.worldToScreen.After(graphic.Owner()->WorldTransform());
  const Rect box = graphic.Owner()->LocalRect();
  if (text.empty() || !toScreen.IsInvertible()) return;
  // A box with no extent sets no limit on the text, so it cannot tell whether the words are out of
  // view.
  if (!box.IsEmpty() && toScreen.Bounds(box).Intersection(context.clip).IsEmpty()) return;
  const Color tint = graphic.color * context.tint;
  // The tint's alpha travels separately in the item; left in these colours as well, it would fade
  // the letters twice.
  const auto edge = [&](double fraction) { return (GradientAt(fraction) * tint).WithAlpha(1); };
  list.items.push_back({DrawText{text, &style, box, toScreen, edge(1), edge(0), tint.a}, context.clip});
}

}  // namespace trellway
