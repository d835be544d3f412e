// Why a play ended; the numbers go to analytics.
#pragma once

namespace trellway {

enum class GameFailResultReason {
  None,
  Clear,
  UserManualQuitButton,
  ScoreNoStar,
  MissionFailed,
  NoMoreMoveCount,
  ShuffleLimit,
  NotMoveBlock,
  Other,
};

}  // namespace trellway
