/*
 * Adds a level's goals to the message and, for some players, a button that trades an ad for moves.
 * Start builds both after the base class has started the show routine. The ad's callback gives no
 * moves itself: it sets a static flag and sends the message on its way if it is still showing.
 */
#include "session/popups/popup_game_message_start.h"

#include "data/player_data_manager.h"
#include "level/map_data.h"
#include "meta/ads/ad_network_manager.h"
#include "services/analytics/app_event_manager.h"
#include "session/popups/goal_icons.h"
#include "shell/scenes/ui_scene_loading.h"

namespace trellway {
namespace {

constexpr int kFirstLevelWithOffer = 300;
constexpr double kOfferExtraSeconds = 2;
constexpr Vec2 kOfferTuckedAway{0, -22};
constexpr double kOfferSlideSeconds = 0.5;

bool IsStruggling(const PlayerDataManager& player, int level) {
  return player.lastLevelStreakFailCount > 0 && !player.IsPayUser() && level == player.CurrentLevelNo &&
         level >= kFirstLevelWithOffer;
}

}  // namespace

void PopupGameMessageStart::Start() {
  PopupGameMessage::Start();
  // The flag is static and outlives the popup, so one set for an earlier level has to be cleared
  // here.
  GetMoveCountByAD = false;
  ObjAddMoveCountByAD->SetActive(false);
  if (IsStruggling(*PlayerDataManager::Instance(), MapData::main->gid)) OfferMoves();
  ListGoals();
}

void PopupGameMessageStart::OfferMoves() {
  // ShowTween is already running but reads this only after the slide-in, so the longer stay still
  // counts: the default 2 s becomes 4 s.
  tweenValueShowingTime += kOfferExtraSeconds;
  const double shownY = ObjAddMoveCountByAD->LocalPosition().y;
  ObjAddMoveCountByAD->SetActive(true);
  ObjAddMoveCountByAD->SetLocalPosition(kOfferTuckedAway);
  // The delay is the sum of ShowTween's first two waits, so the button moves once the message has
  // arrived.
  Tween::LocalMoveY(ObjAddMoveCountByAD, shownY, kOfferSlideSeconds)
      .SetEase(Ease::InOutBack)
      .SetDelay(tweenValueInTime + UISceneLoading::FadeOutDefaultTimes);
}

void PopupGameMessageStart::ListGoals() {
  for (const ShownGoal& goal : GoalsOfLevel()) {
    Instantiate<CollectBlockOnlyIcon>(PrefabCollect, TargetList)->SetData(goal.kind, goal.icon);
  }
}

void PopupGameMessageStart::OnPressButtonAddMoveCountByAD() {
  AdNetworkManager::Instance()->ShowRewardAVIAd({this, [this](bool) { OnMovesAdClosed(); }});
}

void PopupGameMessageStart::OnMovesAdClosed() {
  GetMoveCountByAD = true;
  AppEventManager::Instance()->SendAppEventAdCompleteSimple(AdAccessedBy::PreMoveBooster);
  if (isShowing) StartRoutine(HideTween());
}

}  // namespace trellway
