/*
 * Hands the painter the sprite's full rectangle, mirrored where asked.
 */
#include "engine/draw/graphic.h"

#include "engine/draw/painter.h"

namespace trellway {

SpriteRenderer::SpriteRenderer(Sprite shown, int order) {
  sprite = std::move(shown);
  sortingOrder = order;
}

void SpriteRenderer::Paint(Painter& painter) const {
  const Rect area = Rect::Around({}, sprite.Size());
  // With flipX the uv window runs from 1 to 0 across, which mirrors the picture without moving its
  // corners.
  const Vec2 uvStart{flipX ? 1 : 0, flipY ? 1 : 0};
  painter.Picture(sprite, area, {uvStart, Vec2(1) - uvStart}, area);
}

}  // namespace trellway
