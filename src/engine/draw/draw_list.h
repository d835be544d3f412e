// DrawList: one frame as quads and texts in screen units (y up), back to front. It is all a renderer needs, and it
// points into the world, so it is good until the next step.
#pragma once

#include <array>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/color.h"
#include "engine/draw/sprite.h"
#include "engine/draw/text_style.h"

namespace trellway {

enum class Blend { Alpha, Additive };

struct DrawVertex {
  Vec2 position;
  Vec2 uv;  // Within the sprite: (0, 0) is its bottom left and (1, 1) its top right.
  Color color;
};

struct DrawQuad {
  const SpriteData* sprite = nullptr;  // Null for plain colour.
  std::array<DrawVertex, 4> corners;   // Bottom left, bottom right, top right, top left.
  Blend blend = Blend::Alpha;
};

struct DrawText {
  std::string_view text;  // UTF-8, with line breaks and <color=#rrggbb>spans</color>.
  const TextStyle* style = nullptr;
  Rect box;  // In the text's own space; an axis with no extent sets no limit.
  Affine toScreen;
  Color top;  // The letters' colour at their top and bottom edge.
  Color bottom;
  float alpha = 1;  // Fades the letters, the spans, the outline and the shadow alike.
};

struct DrawItem {
  std::variant<DrawQuad, DrawText> shape;
  Rect clip;  // The whole screen unless something clips.
};

struct DrawList {
  Vec2 screenSize;
  std::vector<DrawItem> items;
  // Rises whenever the game asks for unused pictures to be released.
  int releaseRequests = 0;
};

}  // namespace trellway
