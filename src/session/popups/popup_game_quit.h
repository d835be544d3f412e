// PopupGameQuit: asks whether to leave the level, which is its OK event, or to try it again.
#pragma once

#include "session/popups/sliding_popup.h"

namespace trellway {

class Image;

class PopupGameQuit : public SlidingPopup {
 public:
  void Start() override;
  void Update() override { FitBackground(kWideOverhang); }

  void SetQuitButton(bool costsLife);
  void OnPressButtonRetry();

  // Set by the template.
  bool decreaseLife = false;
  Ref<Object> ObjQuitButton;
  Ref<Object> ObjRetryButton;
  Ref<Object> ObjTextPos;
  Ref<Image> ImageBackBlocking;
};

}  // namespace trellway
