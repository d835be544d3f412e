/*
 * Takes one level off for each hit that TakeHit accepts; the last one lowers the goal and leaves
 * the slot at once, while the block crumbles for a second.
 */
#include "obstacles/blocks/crunky.h"

#include "session/game_main.h"
#include "shell/sound_sfx.h"

namespace trellway {
namespace {
constexpr double kCrumbleSeconds = 1;
}  // namespace

void Crunky::BlockCrush(int /*fromCrushId*/, int /*subId*/) {
  if (!TakeHit()) return;
  SoundSFX::PlayCap(SFXIndex::CrackerRemove);
  SetTrigger("SetLevelDown");
  if (--level > 0) return;

  GameMain::main->DecreaseCollect(CollectBlockType::Crunky, /*countPrevValue=*/true);
  LeaveSlot();
  Destroy(Owner(), kCrumbleSeconds);
}

}  // namespace trellway
