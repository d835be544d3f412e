// What brings the server's events into the lobby: their switches, their icons and their reminders.
#pragma once

#include <vector>

#include "data/events/event_constants.h"
#include "engine/scene/ref.h"

namespace trellway {

class AbstractServerData;
class AbstractUIIcon;
class AbstractUserEventLocalData;
class Object;

class ControllerFirstLobby {
 public:
  // Copies each event's window from the server's table to the player's state, and switches the event on or off.
  static void Refresh();
};

class ControllerLobbyAlertPoup {
 public:
  // Queues each slot machine that is due: in the lobby for its free spin, after a level at every so many levels.
  static void Refresh();
};

// One icon for each event that is on when it is made.
class ControllerLobbyIcon {
 public:
  explicit ControllerLobbyIcon(Object* targetRect);

  void Tick();
  void Destroy();
  bool HasItem(eEventKey key) const;

 private:
  struct LobbyIconItem {
    const AbstractServerData* serverData;
    const AbstractUserEventLocalData* userData;
    Ref<AbstractUIIcon> icon;
  };

  void AddIcon(const AbstractServerData& serverData, const AbstractUserEventLocalData& userData);
  static void SwitchButtonHandler(eEventKey key);

  Ref<Object> _targetRect;
  std::vector<LobbyIconItem> _dictIcon;
};

}  // namespace trellway
