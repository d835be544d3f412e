/*
 * Pairs events in the server's table with the player's local state and works out from the two
 * whether an event is on, whether its icon shows and whether its slot machine is due.
 * ControllerFirstLobby::Refresh has to run before a ControllerLobbyIcon is made, because the
 * constructor adds icons only for states that are already on. From then on Tick keeps the icons in
 * step with the states, and Destroy removes them. The reminders need no icons and just queue
 * popups.
 */
#include "meta/events/lobby_controllers.h"

#include <algorithm>

#include "data/player_data_manager.h"
#include "data/resources/resources_manager.h"
#include "data/server_data_table.h"
#include "engine/ui/button.h"
#include "meta/events/event_icons.h"
#include "shell/popups/popup_data_halloween_slot.h"
#include "shell/popups/popup_manager.h"
#include "shell/scenes/scene_control_manager.h"

namespace trellway {
namespace {

const CommonServerDataTable& ServerEvents() { return ServerDataTable::Instance()->CServerDataTable; }
const CommonUserLocalData& LocalEvents() { return *PlayerDataManager::Instance()->commonUserLocalData; }

// Outside the lobby the level number must be a multiple of interalLevel: with 10, level 30 is due
// and level 31 is not. An interval of 0 means no reminder, and testing for it first avoids a
// division by zero.
bool IsReminderDue(const ServerDataSlotEvent& event, const UserLocalSlotTime& state) {
  if (!event.IsEventTime()) return false;
  if (SceneControlManager::Instance()->CurrentSceneType == SceneType::Lobby) return state.IsFreeSpin;
  return event.interalLevel != 0 && PlayerDataManager::Instance()->CurrentLevelNo % event.interalLevel == 0;
}

template <class ServerData, class LocalData>
void RemindOf(PopupType machine) {
  auto* popups = PopupManager::Instance();
  if (popups->IsOpendPopupObject(machine)) return;
  if (IsReminderDue(*ServerEvents().GetData<ServerData>(), *LocalEvents().GetData<LocalData>())) popups->Add(machine);
}

}  // namespace

void ControllerFirstLobby::Refresh() {
  for (const eEventKey key : EventConstants::kKeys) {
    const AbstractServerData* event = ServerEvents().GetDataKey(key);
    AbstractUserEventLocalData* state = LocalEvents().GetDataKey(key);
    // An event that lacks server data, local state or a row in the event table is passed over, and
    // its state keeps its old values.
    if (!event || !state || !ServerDataTable::Instance()->m_dicTableEvent.contains(static_cast<int>(key))) continue;

    const bool isOpen = event->SpecEvent && event->SpecEvent->IsOpen();
    state->SetStartTime(event->StartTime);
    state->SetEndTime(event->EndTime);
    state->SetReady(isOpen);
    // The icon must not show a count-down that has yet to be worked out.
    if (isOpen) state->Tick();
    // Being open is not enough to be on: the end must still lie ahead and IsEventTime must hold as
    // well.
    state->SetEventOn(isOpen && Clock::UtcNow() < event->EndTime && event->IsEventTime());
  }
}

void ControllerLobbyAlertPoup::Refresh() {
  RemindOf<ServerDataHalloween, UserLocalHalloweenTime>(PopupType::PopupSlotGame);
  RemindOf<ServerDataSaint, UserLocalSaintTime>(PopupType::PopupSaintPatrick);
}

ControllerLobbyIcon::ControllerLobbyIcon(Object* targetRect) : _targetRect(targetRect) {
  for (const eEventKey key : EventConstants::kKeys) {
    const AbstractServerData* event = ServerEvents().GetDataKey(key);
    const AbstractUserEventLocalData* state = LocalEvents().GetDataKey(key);
    if (event && state && state->IsEventOn && AbstractServerData::IsExistIcon()) AddIcon(*event, *state);
  }
}

// The entry keeps plain pointers to both records, so they must outlive it.
void ControllerLobbyIcon::AddIcon(const AbstractServerData& serverData, const AbstractUserEventLocalData& userData) {
  if (HasItem(serverData.KEY())) return;
  const TemplateResource* resource =
      ResourcesManager::Instance()->CreateTemplateResource(serverData.IconName(), AbstractServerData::Path());
  if (!resource || !resource->ResourceTemplate()) return;

  auto* icon = Instantiate<AbstractUIIcon>(resource->ResourceTemplate(), _targetRect);
  icon->Owner()->SetName(serverData.IconName());
  icon->Owner()->Get<Button>()->onClick.Add(icon, [key = icon->KEY()] { SwitchButtonHandler(key); });
  // Hidden first, because Init shows only an icon without a time limit; one with a limit appears
  // at a later Tick. SetTimeEvent must come before Init, which reads the flag.
  icon->DeActive();
  icon->SetTimeEvent(!serverData.IsUnLimit());
  icon->Init();
  _dictIcon.push_back({&serverData, &userData, icon});
}

void ControllerLobbyIcon::Tick() {
  for (const auto& [serverData, userData, icon] : _dictIcon) {
    // Party time gives way as soon as the list holds a second entry.
    const bool makesRoom = icon->KEY() == eEventKey::EVENTPARTYTIME && _dictIcon.size() > 1;
    // The entry stays in the list when its event goes off, so the icon can return if the state is
    // switched on again.
    if (makesRoom || (icon->IsTimeEvent && !userData->IsEventOn)) {
      icon->DeActive();
    } else if (icon->IsTimeEvent) {
      icon->Active(userData->GetRemainTimeToString());
    } else {
      icon->Active();
    }
  }
}

void ControllerLobbyIcon::Destroy() {
  for (const LobbyIconItem& item : _dictIcon) {
    // Qualified, since the member Destroy hides the free function of that name.
    if (item.icon) trellway::Destroy(item.icon->Owner());
  }
  _dictIcon.clear();
}

bool ControllerLobbyIcon::HasItem(eEventKey key) const {
  return std::ranges::any_of(_dictIcon, [key](const LobbyIconItem& item) { return item.serverData->KEY() == key; });
}

void ControllerLobbyIcon::SwitchButtonHandler(eEventKey key) {
  auto* popups = PopupManager::Instance();
  switch (key) {
    case eEventKey::EVENTPARTYTIME:
      popups->Open(PopupType::PopupPartyTimeAlert);
      break;
    case eEventKey::HALLOWEEN: {
      auto data = std::make_shared<PopupDataHalloweenSlot>();
      data->eHalloweenSlotAccessed = eHalloweenSlotAccessed::ICON;
      popups->Add(PopupType::PopupSlotGame, {.data = data});
      break;
    }
    case eEventKey::SAINTPATRICK:
      popups->Add(PopupType::PopupSaintPatrick);
      break;
  }
}

}  // namespace trellway
