/*
 * Paints a sprite or plain colour into the object's rectangle. Both Paint methods cut the picture
 * into patches, one, nine or one for each tile, and hand them to PaintCropped, which trims each to
 * the shown area. Fill and tiling therefore need no drawing code of their own.
 */
#include "engine/ui/image.h"

#include <array>
#include <cmath>

#include "engine/draw/painter.h"

namespace trellway {
namespace {

// The smaller ratio wins, so the shape fits both ways: 50 by 50 in a room of 200 by 100 has ratios
// 4 and 2 and becomes 100 by 100, centred.
Rect FitInside(const Rect& room, const Vec2& shape) {
  const Vec2 ratios = room.Size() / shape;
  return Rect::Around(room.Centre(), shape * std::min(ratios.x, ratios.y));
}

// The named side is the one that stays. A width of 200 at 0.25 from Left loses 150 on the right
// and keeps the left 50.
Rect FilledPart(Rect area, FillFrom from, double amount) {
  const Vec2 empty = area.Size() * (1 - Clamp01(amount));
  if (from == FillFrom::Left) area.max.x -= empty.x;
  if (from == FillFrom::Right) area.min.x += empty.x;
  if (from == FillFrom::Bottom) area.max.y -= empty.y;
  if (from == FillFrom::Top) area.min.y += empty.y;
  return area;
}

// Draws the part of a patch that lies inside `shown`.
void PaintCropped(Painter& painter, const Sprite& sprite, const Rect& patch, const Rect& uv, const Rect& shown,
                  const Rect& whole) {
  const Rect area = patch.Intersection(shown);
  if (area.IsEmpty()) return;
  // Cropping cuts the picture instead of squeezing it: a patch from 0 to 100 cut at 25 starts a
  // quarter into its uv range. The division is sound because a patch with a non-empty crop has a
  // size.
  const auto uvAt = [&](const Vec2& point) { return uv.min + uv.Size() * (point - patch.min) / patch.Size(); };
  painter.Picture(sprite, area, {uvAt(area.min), uvAt(area.max)}, whole);
}

}  // namespace

Image::Image(Sprite shown, Color tint) {
  sprite = std::move(shown);
  color = tint;
  takesPointer = true;
}

void Image::Paint(Painter& painter) const {
  Rect whole = Owner()->LocalRect();
  if (whole.IsEmpty()) return;
  if (preserveAspect && sprite) whole = FitInside(whole, sprite.Size());
  const Rect shown = FilledPart(whole, fillFrom, fillAmount);
  // The sprite is tested first, as Data() is read last. Keeping the aspect rules out slicing,
  // since nothing is then stretched unevenly.
  if (!sprite || preserveAspect || sprite.Data()->slice == Slice{}) {
    return PaintCropped(painter, sprite, whole, Painter::kWholeSprite, shown, whole);
  }

  const Slice& slice = sprite.Data()->slice;
  const Vec2 low{slice.left, slice.bottom};
  const Vec2 high{slice.right, slice.top};
  // Borders that do not fit shrink together, so that corners stay round.
  const Vec2 room = whole.Size() / glm::max(low + high, whole.Size());
  // The ends of a sprite that is sliced only sideways follow its height, for the same reason.
  const bool onlySideways = low.y + high.y == 0;
  // Two borders of 30 in a width of 40 shrink by 2/3 to 20 each. That factor never exceeds 1, but
  // the sideways one can: a sprite 50 high drawn 100 high doubles its ends if the width allows.
  const double shrink = onlySideways ? std::min(whole.Size().x / (low.x + high.x), whole.Size().y / sprite.Size().y)
                                     : std::min(room.x, room.y);
  const std::array lines{whole.min, whole.min + low * shrink, whole.max - high * shrink, whole.max};
  // The texture borders are not shrunk, so a narrower patch still shows its whole border.
  const std::array uvs{Vec2(0), low / sprite.Size(), Vec2(1) - high / sprite.Size(), Vec2(1)};
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      const auto patchOf = [&](const std::array<Vec2, 4>& at) {
        return Rect{{at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y}};
      };
      // Borders that fill the whole width leave a middle column of no width, which PaintCropped
      // skips.
      PaintCropped(painter, sprite, patchOf(lines), patchOf(uvs), shown, whole);
    }
  }
}

RawImage::RawImage(Sprite shown) {
  sprite = std::move(shown);
  takesPointer = true;
}

void RawImage::Paint(Painter& painter) const {
  if (!sprite || uvRect.IsEmpty()) return;
  const Rect whole = Owner()->LocalRect();
  // The uv size is the number of tiles across. With uv 0.5 to 2.5 on a width of 200, a tile is 100
  // wide and three start at -50, 50 and 150; the crop to whole trims the outer two.
  const Vec2 tileSize = whole.Size() / uvRect.Size();
  const glm::ivec2 first = glm::floor(uvRect.min);
  const glm::ivec2 end = glm::ceil(uvRect.max);
  for (int y = first.y; y < end.y; ++y) {
    for (int x = first.x; x < end.x; ++x) {
      const Vec2 corner = whole.min + (Vec2{x, y} - uvRect.min) * tileSize;
      PaintCropped(painter, sprite, {corner, corner + tileSize}, Painter::kWholeSprite, whole, whole);
    }
  }
}

}  // namespace trellway
