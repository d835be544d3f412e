/*
 * Turns a prize wheel and stops it on a sector drawn by weight. Spin locks the popup, runs the
 * wheel fast, draws the sector and slows down onto it, leaving the index in
 * selectedRewardItemDataIndex. It neither takes coins nor unlocks, so the caller has to see to
 * PayForSpin before it and to Unlock after it.
 */
#include "meta/events/wheel_popup.h"

#include <cmath>
#include <numeric>
#include <span>

#include "data/player_data_manager.h"
#include "engine/motion/tween.h"
#include "engine/random.h"
#include "services/analytics/app_event_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/sound_sfx.h"

namespace trellway {
namespace {

constexpr double kStartDelay = 0.01;
constexpr double kFastDegrees = 2880;
constexpr double kFastSeconds = 1;
constexpr int kFastFlicks = 64;
constexpr int kSlowTurns = 10;
constexpr double kSlowSeconds = 5;
constexpr double kFlickDegrees = -36;
constexpr double kTickSeconds = 0.0625;
constexpr double kRestSeconds = 0.5;

int DrawSector(std::span<const int> weights) {
  int draw = Random::Range(0, std::accumulate(weights.begin(), weights.end(), 0));
  int sector = 0;
  // With 5, 3 and 2 as the first weights, a draw of 6 passes sector 0, leaves 1 and stops at
  // sector 1. The last weight needs no test, as whatever is left belongs to it.
  for (const int weight : weights.first(weights.size() - 1)) {
    if (draw < weight) break;
    draw -= weight;
    ++sector;
  }
  return sector;
}

}  // namespace

bool WheelPopup::PayForSpin(int price, CoinCategory category) {
  auto* player = PlayerDataManager::Instance();
  if (player->Coin < price) {
    AppEventManager::m_TempBox->coinCategory = category;
    PopupManager::Instance()->OpenPopupShopCoin();
    return false;
  }
  player->DecreaseCoin(price);
  AppEventManager::Instance()->SendAppEventCoinConsumed(price, /*gid=*/-1, player->Coin + price, player->Coin, category,
                                                        {}, /*iid=*/0);
  return true;
}

void WheelPopup::OfferSpin(bool isFree) {
  ObjsSpinButton[0]->SetActive(isFree);
  ObjsSpinButton[1]->SetActive(!isFree);
  objCloseButton->SetActive(!isFree);
}

void WheelPopup::Lock() {
  UseClosingByBlocker = false;
  DisableBackKey = true;
  enableButton = false;
  objCloseButton->SetActive(false);
}

void WheelPopup::Unlock() {
  // The close button stays hidden here; OfferSpin brings it back along with a paid spin.
  DisableBackKey = false;
  enableButton = true;
}

Routine WheelPopup::Spin(Weights weights) {
  Lock();
  co_await SpinFast();
  selectedRewardItemDataIndex = DrawSector(weights);
  co_await SlowDownOnto(selectedRewardItemDataIndex);
  co_await Seconds(kRestSeconds);
}

Routine WheelPopup::SpinFast() {
  Tween::KillAll(selectBar);
  selectBar->SetLocalRotation(0);
  rouletteBody->SetLocalRotation(0);
  Tween::Rotate(selectBar, kFlickDegrees, kFastSeconds / kFastFlicks)
      .SetEase(Ease::Linear)
      .SetDelay(kStartDelay)
      .SetLoops(kFastFlicks, LoopType::Yoyo);
  loopSound = SoundSFX::Play("QM_Lobby_wheel_loop");
  co_await Tween::RotateBy(rouletteBody, kFastDegrees, kFastSeconds).SetEase(Ease::Linear).SetDelay(kStartDelay);
}

Routine WheelPopup::SlowDownOnto(int sector) {
  Tween::KillAll(selectBar);
  // The fast phase made 2880 / 360 = 8 whole turns, so this reset does not show, and the turn
  // below counts from sector 0.
  rouletteBody->SetLocalRotation(0);
  // Each passing sector pushes the pointer aside and lets it snap back; after the last it sinks back.
  const int ticks = sector + kSlowTurns * static_cast<int>(MaxItem);
  Tween::Value(selectBar, 0, ticks + 1, (ticks + 1) * kTickSeconds, [pointer = selectBar, ticks](double passed) {
    pointer->SetLocalRotation(kFlickDegrees * (passed < ticks ? std::fmod(passed, 1.0) : ticks + 1 - passed));
  }).SetEase(Ease::OutCirc);
  SoundSFX::Play("QM_Lobby_wheel_end");
  // For sector 3, ticks is 83 and the turn is 83 * 45 = 3735 degrees: ten full turns, plus the 135
  // that bring sector 3 under the pointer.
  co_await Tween::RotateBy(rouletteBody, ticks * kSectorDegrees, kSlowSeconds).SetEase(Ease::OutCirc);
}

}  // namespace trellway
