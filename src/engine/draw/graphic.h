// Graphic: the base of every component that draws. Any of them works both in the world and under a canvas.
#pragma once

#include <optional>

#include "engine/color.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/sprite.h"
#include "engine/scene/object.h"

namespace trellway {

class Painter;

// Back to front.
enum class SortingLayer { Background, Default, GameEffect, Overlay };

struct VerticalGradient {
  Color top;
  Color bottom;
};

// A disabled graphic is not drawn.
class Graphic : public Component {
 public:
  void SetAlpha(double alpha) { color = color.WithAlpha(alpha); }
  Graphic* SetSorting(SortingLayer layer, int order) {
    sortingLayer = layer;
    sortingOrder = order;
    return this;
  }

  virtual void Paint(Painter& painter) const = 0;

  Color color;
  // Multiplies the colour of a picture or a text.
  std::optional<VerticalGradient> gradient;
  Blend blend = Blend::Alpha;
  // In the world, graphics are drawn by layer, then order, then from far to near, then in tree order. Under a canvas
  // only tree order counts.
  SortingLayer sortingLayer = SortingLayer::Default;
  int sortingOrder = 0;
  // Under a canvas, the object's rectangle stops the pointer and hands it to the nearest widget at or above it.
  bool takesPointer = false;
};

// A graphic that shows one sprite.
class SpriteGraphic : public Graphic {
 public:
  Sprite sprite;
};

// Draws its sprite at the sprite's own size, centred on the object.
class SpriteRenderer : public SpriteGraphic {
 public:
  explicit SpriteRenderer(Sprite shown = {}, int order = 0);
  void Paint(Painter& painter) const override;

  bool flipX = false;
  bool flipY = false;
};

}  // namespace trellway
