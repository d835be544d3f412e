// Shows "this many of that many" as two digit sprites.
#pragma once

#include <vector>

#include "engine/draw/graphic.h"

namespace trellway {

class InGameTextDepth : public Component {
 public:
  void SetNumber(int currentNumber, int maxNumber) {
    SRCurrentNumber->sprite = Digit(currentNumber);
    SRMaxNumber->sprite = Digit(maxNumber);
  }

  std::vector<Sprite> SpritesNumberFont;  // From 1 up.
  Ref<SpriteRenderer> SRCurrentNumber;
  Ref<SpriteRenderer> SRMaxNumber;

 private:
  const Sprite& Digit(int number) const { return SpritesNumberFont.at(static_cast<std::size_t>(number - 1)); }
};

}  // namespace trellway
