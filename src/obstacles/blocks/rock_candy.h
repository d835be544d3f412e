// RockCandy: a layer under a cell's chip that loses a level with every crush of that cell.
#pragma once

#include <string>
#include <vector>

#include "engine/draw/graphic.h"

namespace trellway {

class RockCandy : public Component {
 public:
  int Level() const { return level; }
  // Grows or shrinks to that level, or to the highest that has a sprite.
  void SetLevel(int value);

  // True when it took the last level, which counts for the goal.
  bool Crush();
  void Remove() { SetLevel(0); }
  void Fill() { SetLevel(level + 1); }

  // Set by the template.
  std::vector<Sprite> sprites;
  Ref<SpriteRenderer> spriteRenderer;
  Ref<SpriteRenderer> effSr;  // Shows the level that is coming or going.
  std::string crushEffectName;
  double effSpeed = 0.5;

 private:
  void Show(SpriteRenderer* renderer, int shownLevel) const;
  void ShowAtRest() const;

  int level = 0;
};

}  // namespace trellway
