#include "obstacles/blocks/rescue_friend.h"

#include "board/cells/slot.h"
#include "board/manager/board_manager.h"
#include "session/flight_object.h"
#include "session/game_main.h"
#include "shell/sound_sfx.h"

namespace trellway {
namespace {

constexpr double kCheerSeconds = 1;
constexpr double kSwellDelay = 0.1;

}  // namespace

void RescueFriend::Initialize() {
  Obstacle::Initialize();
  slot->RockCandyRemove();  // It would keep the milk out for good.
}

void RescueFriend::Rescue() {
  if (!std::exchange(destroying, true)) StartRoutine(FlyHome());
}

Routine RescueFriend::FlyHome() {
  constexpr CollectBlockType kGoal = CollectBlockType::RescueFriend;
  const Ref<GameMain> game = GameMain::main;
  game->PrevThrowCollectItem(kGoal);
  ShowBody(false);
  SoundSFX::Play(SFXIndex::RescueBlockRemove);
  ReturnToPool(SpawnFlightObject(SpawnStringEffectType::RescueFriendCrush, Position()), kCheerSeconds);
  const Ref<Object> freed = SpawnFlightObject(SpawnStringEffectType::RescueFriendCollect, Position());
  co_await Seconds(kCheerSeconds);

  // A friend whom no goal wants never lands, which is when the others are struck off the board's count.
  if (game->countOfEachTargetCount[kGoal] == 0) --BoardManager::main->remainRescueFriendInBoard;
  game->ThrowCollectItem(freed.SameLife() ? freed.Get() : nullptr, kGoal, kSwellDelay, PoolManager::PoolGameEffect());
  Vanish();
}

}  // namespace trellway
