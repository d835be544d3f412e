// SlidingPopup: the base of the popups that rise from below the screen over a level.
#pragma once

#include "engine/motion/tween.h"
#include "shell/popups/popup.h"

namespace trellway {

class SlidingPopup : public Popup {
 public:
  // Set by the template.
  Ref<Object> ObjectMainView;   // What slides.
  Ref<Object> BGRectTransform;  // Stretched across the main view.
  double tweenValueInTime = 2;

 protected:
  static constexpr double kWideOverhang = 100;

  static bool IsLandscape();
  // On an upright screen the background reaches that far past each side of the main view; on a wide one it is inset.
  void FitBackground(double overhang) const;
  // Puts the main view that far under the screen's lower edge, and returns its y.
  double HideBelowScreen(double depth) const;
  Tween SlideInTo(double y) const;
};

}  // namespace trellway
