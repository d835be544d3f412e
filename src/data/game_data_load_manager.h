// Brings the tables up to date in the background, announces new levels, and hands the start-up over to the lobby.
#pragma once

#include <string>
#include <vector>

#include "engine/event.h"
#include "engine/singleton.h"

namespace trellway {

struct PacketDataTableVersion;
struct ResPacketCheckTableVersion;
struct ResPacketLoadGameTable;

class GameDataLoadManager : public MonoSingleton<GameDataLoadManager> {
 public:
  // Returns at once; the game plays from the cache meanwhile.
  void StartLoadData();
  void MoveToLobbyScene();
  void OnEventCloseNewLevelPopup();

  // Stores this login's time, after reporting the player's status if it is the day's first.
  static void RecordLogin();

  int LobbyLoadedLevelBallCount = 0;  // The highest level on the lobby's map; the lobby writes it.
  bool waitOpenPopupNewLevel = false;
  bool allTableReload = false;
  // Fresh tables have arrived and the lobby is showing. The lobby listens with its OnEventRecvLevelData.
  Event<> eventRecvLevelData;

 private:
  using Versions = std::vector<PacketDataTableVersion>;

  void WaitNetworkCheckTableVersion(const ResPacketCheckTableVersion* res);
  // `asked` names the tables that the request listed.
  void WaitNetworkLoadSpecCommonTable(const ResPacketLoadGameTable* res, const Versions& serverVersions,
                                      const std::vector<std::string>& asked);
  Routine TellLobby();
};

}  // namespace trellway
