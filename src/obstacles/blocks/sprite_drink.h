// SpriteDrink: a fizzy drink of up to three levels that only crushes of its own colour can hurt.
#pragma once

#include <array>

#include "engine/draw/graphic.h"
#include "obstacles/obstacle.h"

namespace trellway {

class SpriteDrink : public Obstacle {
 public:
  static constexpr int kLevels = 3;

  SpriteDrink() : Obstacle({.hammer = true, .candyPack = true, .nearSlot = true}) {}

  using Obstacle::Initialize;
  void Initialize(int colorId, int levelIndex);
  void BlockCrush(int fromCrushId, int subId) override;
  int PresentLevel() const override { return Level; }

  void CrushSpriteDrink();
  // Whatever the colour and the event.
  void CrushByForce() { CrushSpriteDrink(); }

  int DrinkID = 1;
  int Level = kLevels;
  Ref<SpriteRenderer> spriteRenderer;
  std::array<Sprite, kLevels> levelSprites;
};

}  // namespace trellway
