// InGameUIOrientationLandscape: the HUD of a wide screen, with all its information in one panel beside the board.
#pragma once

#include "session/hud/in_game_ui_orientation_variable.h"

namespace trellway {

class InGameUIOrientationLandscape : public InGameUIOrientationVariable {
 public:
  InGameUIOrientationLandscape() { orientationType = OrientationType::Landscape; }

  Vec3 GetBoardPosition() const override { return ToBoardWorld(AnchorBoardPosition->Position()); }

  // Set by the template.
  Ref<Object> AnchorBoardPosition;
  Ref<Object> TweenValueMainInfo;

 private:
  static constexpr double kMainInfoAwayX = -400;

  void InitUITween() override { SlideIn(TweenValueMainInfo, SlideAxis::X, kMainInfoAwayX, Ease::OutBack); }
};

}  // namespace trellway
