// Pictures that fill their object's rectangle.
#pragma once

#include "engine/draw/graphic.h"

namespace trellway {

enum class FillFrom { Left, Right, Bottom, Top };

// Nine-sliced when its sprite has borders; plain colour when it has no sprite.
class Image : public SpriteGraphic {
 public:
  explicit Image(Sprite shown = {}, Color tint = kWhite);

  void SetNativeSize() { Owner()->SetSize(sprite.Size()); }
  void Paint(Painter& painter) const override;

  bool preserveAspect = false;
  // Shows only this fraction, from one side.
  double fillAmount = 1;
  FillFrom fillFrom = FillFrom::Left;
};

// Shows a window onto its sprite, which repeats in both directions. Draws nothing without a sprite.
class RawImage : public SpriteGraphic {
 public:
  explicit RawImage(Sprite shown = {});
  void Paint(Painter& painter) const override;

  Rect uvRect{{0, 0}, {1, 1}};
};

}  // namespace trellway
