// Colours the graphic on its object from one colour at the top to another at the bottom.
#pragma once

#include "engine/color.h"
#include "engine/draw/graphic.h"
#include "engine/scene/component.h"

namespace trellway {

// The graphic's own colour should be white.
class Gradient : public Component {
 public:
  explicit Gradient(Color top = kWhite, Color bottom = kBlack) : topColor(top), bottomColor(bottom) {}

  void ChangeColor(Color top, Color bottom);

  void OnEnable() override { Apply(); }
  void LateUpdate() override { Apply(); }
  void OnDisable() override;

  Color topColor;
  Color bottomColor;
  double Offset = 0.5;  // Below a half the top edge blends into the bottom colour; above it, the other way round.

 protected:
  virtual VerticalGradient ModifyVertices(const Graphic& graphic);

 private:
  void Apply();
};

// Fades with its text.
class GradientText : public Gradient {
 public:
  using Gradient::Gradient;

 private:
  VerticalGradient ModifyVertices(const Graphic& graphic) override;
};

}  // namespace trellway
