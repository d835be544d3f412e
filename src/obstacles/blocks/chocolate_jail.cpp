/*
 * Breaks the jail on a hit that TakeHit accepts: the goal is lowered at once, and the candy is
 * uncovered after 0.5 s, while the effect plays on to 1.35 s.
 */
#include "obstacles/blocks/chocolate_jail.h"

#include "session/game_main.h"
#include "shell/sound_sfx.h"

namespace trellway {
namespace {

constexpr double kBreakSeconds = 0.5;
constexpr double kEffectSeconds = 1.35;

}  // namespace

void ChocolateJail::BlockCrush(int /*fromCrushId*/, int /*subId*/) {
  if (!TakeHit()) return;
  destroying = true;
  SoundSFX::PlayCap(SFXIndex::ChocolateJailRemove);
  ShowBody(false);
  PlayCrushEffect(kEffectSeconds);
  GameMain::main->DecreaseCollect(CollectBlockType::ChocolateJail, /*countPrevValue=*/true);
  CallLater(kBreakSeconds, [this] { Uncover(); });
}

}  // namespace trellway
