/*
 * Places and animates the tall-screen HUD. `InitUITween` slides four panels in while the whole
 * layout zooms down to size, `GetBoardPosition` finds the room between the two anchors, and
 * `Start` decides whether the reward box is shown.
 */
#include "session/hud/in_game_ui_orientation_portrait.h"

#include "data/player_data_manager.h"
#include "engine/draw/camera.h"
#include "level/map_data.h"
#include "session/game_main.h"

namespace trellway {

namespace {

constexpr double kScoreAwayX = 580;
constexpr double kGoalsAwayX = 500;
constexpr double kMovesAwayY = 510;
constexpr double kLevelAwayX = -70;
constexpr double kMovesDelay = 0.9;

constexpr int kLevelsPerRewardBox = 10;

constexpr double kZoomFromScale = 1.3;
constexpr double kZoomDelay = 0.1;
constexpr double kZoomSeconds = 0.8;

}  // namespace

void InGameUIOrientationPortrait::Start() {
  InGameUIOrientationVariable::Start();
  const PlayerDataManager& player = *PlayerDataManager::Instance();
  const int gid = MapData::main->gid;
  const bool isFirstClear = !player.AllLevelCleared && gid == player.CurrentLevelNo;
  // Level 20 shows the box while it is the player's current level. Level 25 doesn't, nor does 20
  // when replayed later.
  ObjBonusLevelRewardBox->SetActive(isFirstClear && gid % kLevelsPerRewardBox == 0);
}

Vec3 InGameUIOrientationPortrait::GetBoardPosition() const {
  Vec3 middle = AnchorBoardPositionTop->Position();
  // Anchors at heights 300 and -500 give -100. The sideways position is the top anchor's.
  middle.y = (middle.y + AnchorBoardPositionBottom->Position().y) / 2;
  return ToBoardWorld(middle);
}

void InGameUIOrientationPortrait::InitUITween() {
  GameMain::main->UIGameCamera->Owner()->SetActive(true);
  SlideIn(TweenValueScoreInfo, SlideAxis::X, kScoreAwayX, Ease::OutQuart);
  SlideIn(TweenValueCollectInfo, SlideAxis::X, kGoalsAwayX, Ease::OutQuart);
  SlideIn(TweenValueMoveInfo, SlideAxis::Y, kMovesAwayY, Ease::OutBack, kMovesDelay);
  SlideIn(TweenValueLevelInfo, SlideAxis::X, kLevelAwayX, Ease::OutQuart);

  // Read before the enlargement, so the zoom ends at the layout's own scale, after 0.1 + 0.8 = 0.9
  // seconds.
  const Vec2 scale = Owner()->LocalScale();
  Owner()->SetLocalScale(scale * kZoomFromScale);
  Tween::Scale(Owner(), scale, kZoomSeconds).SetDelay(kZoomDelay);
}

}  // namespace trellway
