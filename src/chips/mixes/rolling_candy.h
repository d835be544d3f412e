// RollingCandy: what the small and the large rolling candy share.
#pragma once

#include <vector>

#include "chips/mixes/bomb_mix_effect.h"
#include "level/board_position.h"
#include "platform/audio/sound_manager.h"
#include "session/busy_hold.h"

namespace trellway {

class RollingCandy : public BombMixEffect {
 public:
  // The time from one cell to the next.
  static constexpr double RollingMoveDelay = 0.2;

  void OnSpawned() override;
  // However the roll ends, its sound, the candy that is seen and its busy count end with it.
  void OnDisable() override;

 protected:
  // Shows the candy where the mix stands, facing its way.
  void ShowRollingCandy(SpawnStringBlockType kind, Side direction);
  void HideRollingCandy();
  // Rolls the candy that is seen on to the next position.
  Routine RollTo(BoardPosition position);
  // Lets nothing fall into the cell until the roll resumes it.
  void Trample(Slot* cell);
  // The roll keeps the board busy until it is over, or its candy goes.
  void CountRollStart();
  void CountRollOver();

  std::vector<Ref<Slot>> listTrampledSlotGravity;
  Ref<Object> objRollingCandy;
  SoundSource rollingSound;

 private:
  BusyHold rolling;
};

}  // namespace trellway
