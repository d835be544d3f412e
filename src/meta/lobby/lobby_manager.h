// LobbyManager: the lobby's play button, and the note of the version that was first installed.
#pragma once

#include "engine/singleton.h"

namespace trellway {

class LobbyManager : public MonoSingleton<LobbyManager> {
 public:
  void Start() override;
  void OnEnable() override;

  // Starts the player's current level, with no start popup.
  void OnPressStartLevel();
  // The list is rebuilt by the next show, so fresh level data needs nothing here.
  void OnEventRecvLevelData() {}
  Routine processStageClearEffect();

  static inline PerRun<bool> afterFailed;  // The player last came back from a level that was not won.

  bool isFirstLoad = true;
  bool isInit = false;
};

}  // namespace trellway
