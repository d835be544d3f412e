// One reel of a slot machine: a window that scrolls over a strip of symbols.
#pragma once

#include <array>

#include "engine/draw/sprite.h"
#include "engine/scene/object.h"

namespace trellway {

class RawImage;

class SlotGameReel : public Component {
 public:
  static constexpr double STOP_IMPEDENCE_DELAY_TIME = 0.8;

  void Awake() override;
  void Update() override;

  void StartSpin(int target);
  // Slows down onto the target, and then sets isResult.
  void StopSpin();
  void SetSymbol(int newSymbol);
  static double GetUvOffsetFromSymbol(int symbol);
  void HighLight();
  void SuperHighLight() { HighLight(); }

  bool isSpin = false;
  bool isResult = false;
  int symbol = 0;
  int targetSymbol = 0;

  // ---- Set by the template
  double scrollSpeed = 1;  // Strips a second.
  Ref<RawImage> targetImage;
  Ref<Object> _endEffect;          // Plays whenever it is shown.
  std::array<Sprite, 2> _sprSlot;  // Still and blurred.

 private:
  void SetUvOffset(double y);
  void Settle();

  double baseUVHeight = 1;
  double uvOffset = 0;
};

}  // namespace trellway
