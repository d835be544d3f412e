// PopupGameMessage: a message that slides up over the board, stays a moment and slides back.
#pragma once

#include "session/popups/sliding_popup.h"

namespace trellway {

class Text;

class PopupGameMessage : public SlidingPopup {
 public:
  void Start() override;
  void Update() override { FitBackground(kWideOverhang); }
  void SoundPlayShow() override {}
  // Sends a message that is showing on its way; the popup closes only once it has slid out.
  void OnEventClose() override;

  Routine ShowTween();
  Routine HideTween();

  bool isShowing = false;  // Fully in, and counting its time.

  // Set by the template.
  Ref<Text> TextMessage;
  double tweenValueOutTime = 1.4;
  double tweenValueShowingTime = 2;

 private:
  double fromY = 0;
  bool stopShowDelay = false;  // The player has sent it away early.
  bool tweenIsOver = false;
};

class PopupGameMessageClear : public PopupGameMessage {};

}  // namespace trellway
