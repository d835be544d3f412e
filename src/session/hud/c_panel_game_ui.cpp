/*
 * Takes calls from the game and turns them into what the HUD shows, mostly by passing them to the
 * layout in `varPortrait`. The panel itself keeps the move count and the score on screen, which
 * `SetTargetScore` sends counting up and `Update` advances frame by frame. Purchases start the
 * layout's `BuyEffect` as a routine. The offer of a bomb for an ad runs from
 * `SetActiveButtonAdBooster` through the press and the video's callback to `GiveAdBooster`.
 */
#include "session/hud/c_panel_game_ui.h"

#include "board/cells/slot.h"
#include "board/manager/board_manager.h"
#include "engine/draw/camera.h"
#include "engine/random.h"
#include "engine/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/ads/ad_network_manager.h"
#include "services/analytics/app_event_manager.h"
#include "services/analytics/vocabulary.h"
#include "session/game_main.h"
#include "session/hud/collect_icon.h"
#include "session/hud/in_game_ui_orientation_portrait.h"
#include "session/hud/pulse.h"
#include "shell/popups/popup_manager.h"
#include "shell/scenes/scene_control_manager.h"
#include "shell/util/utils.h"
#include "shell/widgets/gradient.h"

namespace trellway {

namespace {

constexpr Color yellowColor = Color::Bytes(255, 255, 36);
constexpr Color orangeColor = Color::Bytes(255, 164, 0);
constexpr Color redColor = Color::Bytes(255, 0, 0);

constexpr double kCountUpSeconds = 0.25;

constexpr Vec2 kOfferPunch{0.35, 0.35};
constexpr double kOfferPunchSeconds = 0.4;
constexpr int kOfferVibrato = 4;
constexpr double kOfferElasticity = 0.26;
constexpr double kAdBoosterDelay = 0.6;

// Tested only at the moment of the press. The video takes time, so `GiveAdBooster` waits for the
// end of the turn again on its own.
bool AcceptsAdBooster() {
  const GameMain& game = *GameMain::main;
  return game.isPlaying && !game.PauseControl && game.CanIWait() && !game.isConnectedTrellway && !game.isGameResult &&
         game.isTurnResultEnd && !PopupManager::Instance()->CurrentPopup && Slot::isFirstJellyComplete;
}

}  // namespace

CPanelGameUI* CPanelGameUI::Instance() { return _instance; }

std::string CPanelGameUI::GetCollectIconNormalBlockName(std::string_view blockTypeName) {
  return std::string(kCollectIconFolder).append(blockTypeName);
}

void CPanelGameUI::Awake() { _instance = this; }

void CPanelGameUI::Start() {
  ObjTouchToSkipEndBonusTime->SetActive(false);
  SetActiveButtonAdBooster(true);
}

void CPanelGameUI::Update() {
  CPanel::Update();
  // `oldScore` stays at the start of the count, so this stops the work only when the target is no
  // higher than that start. A lower target leaves the shown number as it is.
  if (oldScore >= targetScore) return;
  // From 1000 to 1600, half the time (0.125 of 0.25 seconds) gives a fraction of 0.5 and shows
  // 1300. The clamp holds the number at the target once the time is over.
  ShowScore(static_cast<int>(Lerp(oldScore, targetScore, Clamp01(lerpScoreTimeDuration))));
  lerpScoreTimeDuration += Time::DeltaTime() / kCountUpSeconds;
  varPortrait->UpdateStarPoint(_currentScore);
}

void CPanelGameUI::Reset(int startScore, int moveCount, std::span<const int> starPosition,
                         std::span<const MapDataCollectBlock> collectBlocks, int gid) {
  // With both ends equal, `Update` has nothing to count and the start score stands at once.
  targetScore = oldScore = startScore;
  ShowScore(startScore);
  SetMoveCount(moveCount);
  varPortrait->Reset(collectBlocks, starPosition, gid);
}

void CPanelGameUI::SetTargetScore(int score) {
  lerpScoreTimeDuration = 0;
  targetScore = score;
  // Counting restarts from the number on screen, not from the former target, so a gain that
  // arrives in the middle of a count causes no jump.
  oldScore = _currentScore;
}

void CPanelGameUI::ShowScore(int score) {
  _currentScore = score;
  varPortrait->TextScore->SetText(Utils::GetCurrencyNumberString(score));
}

void CPanelGameUI::SetMoveCount(int moveCount) {
  _currentMoveCount = moveCount;
  varPortrait->TextMoveCount->SetText(std::to_string(moveCount));

  Object* counter = varPortrait->TextMoveCount->Owner();
  // The warning colours and the pulse begin at exactly `kFewMoves` and repeat with each call below
  // it. Bonus time keeps the calm colours however few moves are left.
  if (moveCount > GameMain::kFewMoves || GameMain::main->isBonusTime) {
    counter->Get<Gradient>()->ChangeColor(yellowColor, orangeColor);
  } else {
    counter->Get<Gradient>()->ChangeColor(orangeColor, redColor);
    Pulse(counter);
  }
}

void CPanelGameUI::UpdateCollect(CollectBlockType type, int count) { varPortrait->UpdateCollect(type, count); }

void CPanelGameUI::UpdateTextBoosterCount() { varPortrait->UpdateTextBoosterCount(); }

void CPanelGameUI::ShowUITween() { varPortrait->ShowUITween(); }

void CPanelGameUI::HideUITween() { varPortrait->HideUITween(); }

Vec3 CPanelGameUI::GetCollectObjectPosition(CollectBlockType type) const {
  return varPortrait->GetCollectObjectPosition(type);
}

Vec3 CPanelGameUI::GetCollectObjectGameCameraPosition(CollectBlockType type) const {
  return GameMain::main->UIGameCamera->CarryTo(GameMain::main->GameEffectCamera, GetCollectObjectPosition(type));
}

Vec3 CPanelGameUI::GetBoardPosition() const { return varPortrait->GetBoardPosition(); }

// ---- Deliveries

void CPanelGameUI::ThrowPurchasedItemEffect(SpawnStringEffectType EffectType, int NumOfItem, bool gameContinue) {
  // The empty start position matters only on a digging level. On others `BuyEffect` starts the
  // flight at the main camera's position.
  ThrowPurchasedItemEffectForDigging(EffectType, NumOfItem, {}, gameContinue);
}

void CPanelGameUI::ThrowPurchasedItemEffectForDigging(SpawnStringEffectType EffectType, int NumOfItem,
                                                      const Vec3& startPos, bool gameContinue) {
  StartRoutine(varPortrait->BuyEffect(
      {EffectType, varPortrait->throwingTarget, NumOfItem, ItemEarnedBy::Other_Reward, gameContinue, startPos}));
}

void CPanelGameUI::ThrowPurchasedBoosterItemEffect(SpawnStringEffectType EffectType, BoosterType booster, int NumOfItem,
                                                   ItemEarnedBy earnedBy, bool gameContinue) {
  // Boosters fly to their own button, other purchases to the layout's `throwingTarget`.
  StartRoutine(varPortrait->BuyEffect(
      {EffectType, varPortrait->BoosterButtonOf(booster), NumOfItem, earnedBy, gameContinue, {}}));
}

// ---- The bomb for an ad

void CPanelGameUI::SetActiveButtonAdBooster(bool active) {
  // Once the ad has been watched, this panel's offer can be neither shown nor hidden through here.
  if (pressedAdBooster) return;
  const bool isOffered = active && SceneControlManager::Instance()->CurrentSceneType != SceneType::MapTool;
  ObjButtonAdBooster->SetActive(isOffered);
  if (!isOffered) return;

  // The kind is kept for `GiveAdBooster`, so the player gets the bomb that the icon shows. The
  // picture within that kind is drawn separately and is not remembered.
  adBoosterHBomb = Random::Range(0, 2) == 0;
  const auto& icons = adBoosterHBomb ? SpriteHBombs : SpriteVBombs;
  ImageAdBoosterIcon->sprite = icons[Random::Looks().Range(0, static_cast<int>(icons.size()))];
  Tween::PunchScale(ObjButtonAdBooster, kOfferPunch, kOfferPunchSeconds, kOfferVibrato, kOfferElasticity);
}

void CPanelGameUI::OnPressAdBooster() {
  if (!AcceptsAdBooster()) return;
  AdNetworkManager::Instance()->ShowRewardAVIAd({this, [this](bool watched) { OnAdBoosterVideoClosed(watched); }});
}

void CPanelGameUI::OnAdBoosterVideoClosed(bool watched) {
  if (!watched) return;
  // The button must be hidden before the flag is set, because the flag makes this call return
  // early.
  SetActiveButtonAdBooster(false);
  pressedAdBooster = true;
  StartRoutine(GiveAdBooster());
  AppEventManager::Instance()->SendAppEventAdCompleteSimple(AdAccessedBy::Game_Start_HV_Booster);
}

Routine CPanelGameUI::GiveAdBooster() {
  co_await Seconds(kAdBoosterDelay);
  // The routine holds on to this game across its waits instead of reading `GameMain::main` again
  // after each.
  const Ref<GameMain> game = GameMain::main;
  while (!game->isTurnResultEnd) co_await NextFrame();  // A move made meanwhile ends its own turn.
  // The bomb plays as a turn of its own: the flag stays down until its effect is over, which also
  // makes `AcceptsAdBooster` refuse a press.
  game->isTurnResultEnd = false;
  co_await game->playWithBuffItems(adBoosterHBomb ? BuffItem::HBomb : BuffItem::VBomb);
  game->isTurnResultEnd = true;
}

void CPanelGameUI::OnPressTouchToSkipGameEndBonus() {
  ObjTouchToSkipEndBonusTime->SetActive(false);
  GameMain::main->SkipGameEndBonus();
}

}  // namespace trellway
