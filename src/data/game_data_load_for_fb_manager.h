// The start-up of the web build: fetches the tables, waits for the sign-in, and loads the player's cloud save.
#pragma once

#include "engine/singleton.h"

namespace trellway {

struct ResPacketLoadGameTable;
struct ResPacketLoadUserData;

class GameDataLoadForFBManager : public MonoSingleton<GameDataLoadForFBManager> {
 public:
  void StartLoadData();
  void LoadNetworkTable();
  void LoadUserData();
  static void MoveToLobbyScene();

 private:
  void WaitNetworkLoadSpecCommonTable(const ResPacketLoadGameTable* res);
  void WaitNetworkLoadUserData(const ResPacketLoadUserData* res);
  Routine LoadUserDataOnceSignedIn();
};

}  // namespace trellway
