// How a text is set.
#pragma once

#include "engine/color.h"

namespace trellway {

enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
  double size = 30;  // The em, in design units.
  Align align = Align::Centre;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  // Both need a rectangle with a size; without one the text is set around the object's position.
  bool wrap = false;
  bool shrinkToFit = true;
  double lineSpacing = 1;
  double outlineWidth = 0;
  Color outlineColor = kBlack;
  Vec2 shadowOffset;  // None when zero.
  Color shadowColor = kBlack.WithAlpha(0.35);
};

}  // namespace trellway
