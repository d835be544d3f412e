// The HUD's booster bar, its hint when moves run short, and the flight of what the player has bought.
#include <optional>
#include <string>

#include "data/player_data_manager.h"
#include "engine/draw/camera.h"
#include "engine/random.h"
#include "engine/ui/text.h"
#include "level/map_data.h"
#include "session/boosters/booster.h"
#include "session/boosters/button_booster.h"
#include "session/busy_hold.h"
#include "session/flight_object.h"
#include "session/game_main.h"
#include "session/hud/c_panel_game_ui.h"
#include "session/hud/in_game_ui_orientation_variable.h"
#include "shell/sound_sfx.h"
#include "shell/ui_manager.h"
#include "shell/util/enum_name.h"

namespace trellway {

namespace {

constexpr double kButtonScale = 1.2;
constexpr double kAppearSeconds = 0.5;
constexpr double throwEffectTime = 1.5;
constexpr double kLandingScale = 0.5;
constexpr double kFlashSeconds = 0.8;
constexpr double textTweenTime = 1.2;
constexpr double kTextRise = 30;
constexpr Vec3 kInFront{0, 0, -10};

constexpr double kHintScale = 1.5;
constexpr double kHintSwellSeconds = 0.5;
// The shrink starts at 0.6 seconds, just after the swell ends at 0.5, and is over at 1.1. The next
// swell comes 2 to 2.8 seconds after the last one began.
constexpr double kHintShrinkDelay = 0.6;
constexpr double kHintGapSeconds = 2;
constexpr double kHintGapSpread = 0.8;

// Suggests the first kind in this order that the player owns: with no candy pack, one `HBomb` and
// five `VBomb`, it is `HBomb`. With none of the three it falls back to the hammer, owned or not.
BoosterType BoosterToSuggest() {
  for (const BoosterType kind : {BoosterType::CandyPack, BoosterType::HBomb, BoosterType::VBomb}) {
    if (PlayerDataManager::Instance()->BoosterCount[kind] > 0) return kind;
  }
  return BoosterType::Hammer;
}

std::optional<BoosterType> BoosterOf(SpawnStringEffectType effect) {
  switch (effect) {
    case SpawnStringEffectType::SuccessBuyMagicHammer:
      return BoosterType::Hammer;
    case SpawnStringEffectType::SuccessBuyCandyPack:
      return BoosterType::CandyPack;
    case SpawnStringEffectType::SuccessBuyBoosterHBomb:
      return BoosterType::HBomb;
    case SpawnStringEffectType::SuccessBuyBoosterVBomb:
      return BoosterType::VBomb;
    default:
      // Effects that bring no booster end here, and `Credit` then adds nothing.
      return std::nullopt;
  }
}

Routine Fly(Ref<Object> item, Ref<Object> target) {
  item->SetLayer("GameEffect");
  item->SetLocalScale(0);
  Tween::Scale(item, 1, kAppearSeconds);
  // The return is booked at the start for 0.5 + 1.5 = 2 seconds, the moment when the flight ends.
  ReturnToPool(item, kAppearSeconds + throwEffectTime);
  SoundSFX::Play(SFXIndex::BuyBooster);
  co_await Seconds(kAppearSeconds);

  // A different ease along each axis bends the path.
  const bool isPortrait = CPanelGameUI::Instance()->IsOrientationPortrait;
  // The target is read once at take-off, so a button that moves later is not followed.
  const Vec3 to = GameMain::main->UIGameCamera->CarryTo(GameMain::main->GameEffectCamera, target->Position());
  // The item may have ended its life during the wait. The tweens are then skipped, but the routine
  // still waits out the flight, so the credit comes at the usual time.
  if (item.SameLife()) {
    Tween::MoveX(item, to.x, throwEffectTime).SetEase(isPortrait ? Ease::InOutBack : Ease::InOutCubic);
    Tween::MoveY(item, to.y, throwEffectTime).SetEase(isPortrait ? Ease::InOutCubic : Ease::InOutBack);
    SwellAndShrink(item, throwEffectTime, kLandingScale);
  }
  co_await Seconds(throwEffectTime);
}

void ShowGain(Object* target, int count) {
  ReturnToPool(SpawnStringEffect::SpawnUnder(SpawnStringEffectType::UIEffectAddMove, target, kInFront), kFlashSeconds);

  Object* label = SpawnStringEffect::SpawnUnder(SpawnStringEffectType::TextEffectAddStuffs, target);
  // A label from the pool may still carry the scale of its last use.
  label->SetLocalScale(1);
  label->GetInChildren<Text>()->SetText("+" + std::to_string(count));
  Tween::LocalMoveY(label, kTextRise, textTweenTime).SetEase(Ease::OutBack);
  ReturnToPool(label, textTweenTime);
}

}  // namespace

void InGameUIOrientationVariable::BuildBoosterBar() {
  for (const BoosterType kind : PlayerDataManager::enableBoosterIndexes) {
    auto* button = Instantiate<ButtonBooster>("ButtonBooster", boosterRoot);
    button->Owner()->SetName("Booster" + EnumName(kind));
    button->Owner()->SetLocalScale(kButtonScale);
    button->ForceStart(kind);
    button->booster->ForceStart();
    // Read before the push, so the first button gets 0, the next 1, and so on.
    button->booster->SetUiIndex(static_cast<int>(boosterUI.size()));
    boosterUI.push_back(button->booster);
  }
  UpdateTextBoosterCount();
}

void InGameUIOrientationVariable::UpdateTextBoosterCount() {
  for (Booster* booster : boosterUI) booster->UpdateTextBoosterCount();
}

Object* InGameUIOrientationVariable::BoosterButtonOf(BoosterType boosterType) const {
  return boosterRoot->Child(PlayerDataManager::GetBoosterUiIndexesFromBoosterType(boosterType, true));
}

void InGameUIOrientationVariable::Update() {
  bool& isShaking = UIManager::Instance()->shakeSelectedBooster;
  const GameMain& game = *GameMain::main;
  if (game.isPlaying && game.MoveCount() > 0 && game.MoveCount() <= GameMain::kFewMoves) {
    // `DoShake` sets both flags as it starts, so later frames don't start a second one.
    if (!isShaking && !playedShakeBooster) StartRoutine(DoShake(BoosterToSuggest()));
  } else {
    // Lowering the shared flag is what ends the loop in `DoShake`. It looks at the flag only
    // between swells, so it may finish its current gap first.
    isShaking = false;
  }
}

Routine InGameUIOrientationVariable::DoShake(BoosterType boosterType) {
  // Set before the index is checked, so a booster without a button is not tried again each frame.
  playedShakeBooster = true;
  const int uiIndex = PlayerDataManager::GetBoosterUiIndexesFromBoosterType(boosterType);
  if (uiIndex < 0 || uiIndex >= boosterRoot->ChildCount()) co_return;

  const Ref<UIManager> ui = UIManager::Instance();
  const Ref<Object> button = boosterRoot->Child(uiIndex);
  // Read before the first swell: `BuildBoosterBar` gives the buttons a scale of 1.2, and each
  // shrink must come back to that, not to 1.
  const Vec2 restScale = button->LocalScale();
  ui->shakeSelectedBooster = true;
  while (ui->shakeSelectedBooster) {
    Tween::Scale(button, kHintScale, kHintSwellSeconds);
    Tween::Scale(button, restScale, kHintSwellSeconds).SetDelay(kHintShrinkDelay);
    co_await Seconds(kHintGapSeconds + Random::Looks().Between(0, kHintGapSpread));
  }
}

// Flies the delivery to its target, then credits it and shows the gain. Boosters are listed in
// `boostersInFlight` meanwhile, so that `CreditBoostersInFlight` can pay them out early. Moves are
// not listed and count only on landing.
Routine InGameUIOrientationVariable::BuyEffect(Delivery delivery) {
  const Ref<GameMain> game = GameMain::main;
  const bool bringsMoves = delivery.EffectType == SpawnStringEffectType::SuccessBuyMove;
  const int flight = ++flightCount;
  if (!bringsMoves) boostersInFlight.emplace(flight, delivery);

  const bool isDigging = MapData::main->target == GoalTarget::Digging;
  const Vec3 start = isDigging ? delivery.startPos : Camera::Main()->Owner()->Position();
  BusyHold flying(&GameMain::throwingMoveEffectCount, "bought item");
  // Without an object there is no flight to wait for, and the credit follows at once.
  if (Object* item = SpawnFlightObject(delivery.EffectType, start)) {
    if (bringsMoves && moveIcons.contains(delivery.NumOfItem)) {
      item->GetInChildren<SpriteRenderer>()->sprite = moveIcons.at(delivery.NumOfItem);
    }
    co_await Fly(item, delivery.effTargetObject);
  }
  // The hold ends before the moves are added and the game goes on.
  flying.Release();

  SoundSFX::Play(SFXIndex::IncreaseBooster);
  if (bringsMoves) {
    game->IncreaseMoveCount(delivery.NumOfItem);
    if (delivery.gameContinue) game->DoGameContinue();
  } else if (boostersInFlight.erase(flight) > 0) {
    // Reached only if this flight was still listed. One already paid out by
    // `CreditBoostersInFlight` is not credited twice, though its gain is still shown.
    Credit(delivery);
  }
  ShowGain(delivery.effTargetObject, delivery.NumOfItem);
}

void InGameUIOrientationVariable::CreditBoostersInFlight() {
  // The list is emptied before the first credit, so a flight that lands later finds no entry of
  // its own.
  for (const auto& [flight, delivery] : std::exchange(boostersInFlight, {})) Credit(delivery);
}

void InGameUIOrientationVariable::Credit(const Delivery& delivery) {
  if (const auto booster = BoosterOf(delivery.EffectType)) {
    PlayerDataManager::Instance()->IncreaseBoosterData(*booster, delivery.NumOfItem, delivery.earnedBy);
  }
  UpdateTextBoosterCount();
}

}  // namespace trellway
