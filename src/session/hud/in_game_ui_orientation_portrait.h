// InGameUIOrientationPortrait: the HUD of an upright screen, with the board between a top bar and the boosters.
#pragma once

#include "session/hud/in_game_ui_orientation_variable.h"

namespace trellway {

class InGameUIOrientationPortrait : public InGameUIOrientationVariable {
 public:
  void Start() override;
  Vec3 GetBoardPosition() const override;

  // Set by the template.
  Ref<Object> AnchorBoardPositionTop;
  Ref<Object> AnchorBoardPositionBottom;
  Ref<Object> ObjBonusLevelRewardBox;
  Ref<Object> TweenValueCollectInfo;
  Ref<Object> TweenValueLevelInfo;
  Ref<Object> TweenValueMoveInfo;
  Ref<Object> TweenValueScoreInfo;

 private:
  void InitUITween() override;
};

}  // namespace trellway
