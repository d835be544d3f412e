/*
 * Scrolls a window of texture coordinates over a strip of symbols and brings it to rest on a
 * symbol chosen beforehand. StartSpin names the target and lets Update move the window, until
 * StopSpin hands it to a tween that ends in Settle. The slot machine polls isResult to learn that
 * a reel has come to rest.
 */
#include "meta/events/slot_game_reel.h"

#include <cmath>

#include "engine/motion/tween.h"
#include "engine/time.h"
#include "engine/ui/image.h"
#include "shell/sound_sfx.h"

namespace trellway {
namespace {

constexpr double kSymbolHeight = 0.1;
constexpr double kWrapsAt = 9 * 0.1f;  // The strip's last symbol is also its first.
constexpr double kStripsBeforeStop = 2;

}  // namespace

void SlotGameReel::Awake() {
  // Read before SetSymbol, which rebuilds uvRect with this height.
  baseUVHeight = targetImage->uvRect.Size().y;
  SetSymbol(symbol);
}

void SlotGameReel::Update() {
  if (isSpin) SetUvOffset(uvOffset + Time::DeltaTime() * scrollSpeed);
}

void SlotGameReel::SetUvOffset(double y) {
  uvOffset = std::fmod(y, 1.0);
  if (uvOffset > kWrapsAt) uvOffset -= kWrapsAt;
  targetImage->uvRect = {{0, uvOffset}, {1, uvOffset + baseUVHeight}};
}

double SlotGameReel::GetUvOffsetFromSymbol(int symbol) { return (symbol + 1) * kSymbolHeight; }

void SlotGameReel::SetSymbol(int newSymbol) {
  symbol = newSymbol;
  SetUvOffset(GetUvOffsetFromSymbol(symbol));
}

void SlotGameReel::StartSpin(int target) {
  targetImage->sprite = _sprSlot[1];
  _endEffect->SetActive(false);
  isSpin = true;
  isResult = false;
  targetSymbol = target;
}

void SlotGameReel::StopSpin() {
  if (!isSpin) return;
  isSpin = false;
  // SetUvOffset's fmod drops the two extra strips: target 3 ends at 0.4 + 2 = 2.4, shown as 0.4.
  // isSpin is already false, so Update does not move the window as well.
  Tween::Value(Owner(), uvOffset, GetUvOffsetFromSymbol(targetSymbol) + kStripsBeforeStop, STOP_IMPEDENCE_DELAY_TIME,
               [this](double y) { SetUvOffset(y); })
      .OnComplete(this, [this] { Settle(); });
}

void SlotGameReel::Settle() {
  symbol = targetSymbol;
  targetImage->sprite = _sprSlot[0];
  _endEffect->SetActive(true);
  SoundSFX::Play(SFXIndex::SlotGameReelStop);
  isResult = true;
}

void SlotGameReel::HighLight() {
  constexpr double kSwell = 0.8;
  constexpr double kSeconds = 0.8;
  Tween::PunchScale(Owner(), {kSwell, kSwell}, kSeconds, /*vibrato=*/3, /*elasticity=*/0.8);
}

}  // namespace trellway
