/*
 * Holds a level from 0 to the number of sprites and animates its changes with two renderers, one
 * for the part that stays and one for the level that comes or goes.
 */
#include "obstacles/blocks/rock_candy.h"

#include "chips/pools/pool_manager.h"
#include "engine/motion/tween.h"
#include "session/game_main.h"

namespace trellway {
namespace {
constexpr double kShatterSeconds = 0.8;
}  // namespace

void RockCandy::SetLevel(int value) {
  const int old = std::exchange(level, std::clamp(value, 0, static_cast<int>(sprites.size())));
  Object* changing = effSr->Owner();
  // An earlier change may still be scaling this object, and two tweens would fight over its scale.
  Tween::KillAll(changing);
  if (level == old) return ShowAtRest();

  const bool grows = level > old;
  // Both 2 to 3 and 3 to 2 show level 2 at rest; level 3 scales up from 0 or down from 1.
  Show(spriteRenderer, std::min(level, old));
  Show(effSr, std::max(level, old));
  changing->SetLocalScale(grows ? 0 : 1);
  Tween::Scale(changing, grows ? 1 : 0, effSpeed).OnComplete(this, [this] { ShowAtRest(); });
}

bool RockCandy::Crush() {
  if (level < 1) return false;
  SetLevel(level - 1);
  Object* shards = PoolManager::PoolGamePlaying()->Spawn(crushEffectName);
  shards->SetPosition(Owner()->Position());
  ReturnToPool(shards, kShatterSeconds);
  if (level > 0) return false;
  GameMain::main->DecreaseCollect(CollectBlockType::RockCandy, /*countPrevValue=*/true);
  return true;
}

void RockCandy::Show(SpriteRenderer* renderer, int shownLevel) const {
  renderer->SetEnabled(shownLevel > 0);
  if (shownLevel > 0) renderer->sprite = sprites.at(shownLevel - 1);
}

void RockCandy::ShowAtRest() const {
  Show(spriteRenderer, level);
  Show(effSr, 0);
}

}  // namespace trellway
