/*
 * Draws an icon as child images of a holder, the overlay after the sprite and turned with it.
 */
#include "editor/map_tool_icon.h"

#include "editor/map_tool_support.h"

namespace trellway {

void ShowIcon(Object* holder, const MapToolIcon* icon, Color tint) {
  DestroyChildren(holder);
  if (!icon) return;
  for (const Sprite& sprite : {icon->sprite, icon->overlay}) {
    if (!sprite) continue;
    // Keeps the overlay in scale: half as wide as the sprite, it gets half the holder's size.
    const Vec2 size = holder->Size() * (sprite.Size().x / icon->sprite.Size().x);
    Image* image = AddDecal(holder, sprite, {}, size, tint);
    image->preserveAspect = true;
    image->Owner()->SetLocalRotation(icon->degrees);
  }
}

}  // namespace trellway
