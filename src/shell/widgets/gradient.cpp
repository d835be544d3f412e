/*
 * Writes a two-colour gradient onto the graphic of the same object, anew on each late update, and
 * clears it when disabled. The text variant takes its alpha from the graphic first.
 */
#include "shell/widgets/gradient.h"

namespace trellway {

void Gradient::ChangeColor(Color top, Color bottom) {
  topColor = top;
  bottomColor = bottom;
}

void Gradient::OnDisable() {
  if (auto* graphic = Owner()->Get<Graphic>()) graphic->gradient.reset();
}

void Gradient::Apply() {
  if (auto* graphic = Owner()->Get<Graphic>()) graphic->gradient = ModifyVertices(*graphic);
}

// At an Offset of 0.5 both edges have their pure colours. At 0.25 the top is a quarter bottom
// colour, and at 0.75 the bottom is a quarter top colour.
VerticalGradient Gradient::ModifyVertices(const Graphic& /*graphic*/) {
  return {.top = Lerp(bottomColor, topColor, Clamp01(Offset + 0.5)),
          .bottom = Lerp(topColor, bottomColor, Clamp01(1.5 - Offset))};
}

VerticalGradient GradientText::ModifyVertices(const Graphic& graphic) {
  ChangeColor(topColor.WithAlpha(graphic.color.a), bottomColor.WithAlpha(graphic.color.a));
  // Drawing multiplies by the text's colour, which must not fade it a second time.
  const VerticalGradient edges = Gradient::ModifyVertices(graphic);
  return {edges.top.WithAlpha(1), edges.bottom.WithAlpha(1)};
}

}  // namespace trellway
