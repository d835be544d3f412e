/*
 * Takes the cracker off its cell at once, and counts and pools it one frame later.
 */
#include "chips/oreo_cracker.h"

#include "chips/pools/pool_manager.h"
#include "session/game_main.h"

namespace trellway {

Routine OreoCracker::Collect() {
  ParentRemove();
  co_await NextFrame();
  GameMain::main->DecreaseCollect(CollectBlockType::OreoCracker, true);
  ReturnToPool(Owner());
}

}  // namespace trellway
