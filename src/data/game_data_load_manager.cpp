/*
 * Compares the server's table versions with the cached ones, fetches the tables that are behind,
 * and tells the lobby about the result. StartLoadData leads through two replies to TellLobby, a
 * routine that waits until the lobby is on screen. MoveToLobbyScene does not wait for this chain,
 * so the replies may come before or after the lobby opens. waitOpenPopupNewLevel carries the
 * decision to announce levels from the second reply to that routine.
 */
#include "data/game_data_load_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/cache/local_data_manager.h"
#include "data/localizing_string_manager.h"
#include "data/net/net_requests.h"
#include "data/player_data_manager.h"
#include "data/server_data_table.h"
#include "platform/preferences.h"
#include "services/analytics/app_event_common_parameters.h"
#include "services/analytics/app_event_manager.h"
#include "services/global_setting.h"
#include "shell/popups/popup_manager.h"
#include "shell/scenes/scene_control_manager.h"
#include "shell/ui_manager.h"
#include "shell/util/utils.h"

namespace trellway {
namespace {

using Versions = std::vector<PacketDataTableVersion>;

constexpr char kLastLoginTime[] = "LastLoginTime";

// A player this close to the old last level is told about new ones.
constexpr std::int64_t kNewLevelsInterestWithin = 20;

// What is reported in place of the hours away, when those cannot be told.
constexpr int kAwayFirstLaunch = -1;
// Neither the end nor the start of the last session could be read.
constexpr int kAwayUnknown = -100;
// The stored session end lies a minute or more ahead of the clock.
constexpr int kAwayClockWentBack = -101;

// The result points into `versions` and is valid only as long as that vector is unchanged.
const PacketDataTableVersion* FindVersion(const Versions& versions, const std::string& tableName) {
  const auto row = std::ranges::find(versions, tableName, &PacketDataTableVersion::table_name);
  return row == versions.end() ? nullptr : &*row;
}

bool IsCurrent(const PacketDataTableVersion& onServer, const Versions& cachedVersions) {
  const PacketDataTableVersion* cached = FindVersion(cachedVersions, onServer.table_name);
  // A cached version above the server's also counts as current. The file must exist as well, so a
  // deleted one is fetched again even when its version matches.
  return cached && cached->table_version >= onServer.table_version &&
         LocalDataManager::ExistLocalTableFile(onServer.table_name);
}

// The version file takes the server's list, except that a table that was asked for and is not in the cache keeps its
// old row, so that it is asked for again next time.
void RecordVersions(const Versions& serverVersions, const std::vector<std::string>& asked) {
  const Versions oldVersions = LocalDataManager::GetTableVersion();
  Versions versions;
  for (const PacketDataTableVersion& row : serverVersions) {
    // A table that was not asked for was already current, so it counts as arrived. Say coin goes
    // from 3 to 4 and map from 5 to 6, and only coin reaches the cache: the file gets coin 4 and
    // map 5, and map is stale at the next check. Without an old row the table is left out, which
    // has the same effect.
    const bool arrived = std::ranges::count(asked, row.table_name) == 0 ||
                         ServerDataTable::Instance()->WasCachedFromReply(LocalDataManager::FileOfTable(row.table_name));
    if (arrived) {
      versions.push_back(row);
    } else if (const PacketDataTableVersion* old = FindVersion(oldVersions, row.table_name)) {
      versions.push_back(*old);
    }
  }
  LocalDataManager::SaveTableVersion(versions);
}

bool IsLobbyShown() { return SceneControlManager::Instance()->CurrentSceneType == SceneType::Lobby; }

void RebuildLobby() {
  PopupManager::Instance()->CloseAllPopup();
  SceneControlManager::Instance()->RemoveCurrentScene();
  SceneControlManager::Instance()->LoadScene(SceneType::Lobby, SceneChangeEffect::None);
}

// Nothing when the player was away too briefly for this launch to begin a new session.
std::optional<int> HoursAway() {
  if (PlayerDataManager::Instance()->IsFirstAppInstall) return kAwayFirstLaunch;
  const auto end = ParseDateTime(PlayerDataManager::GetSessionEndDateTimeString());
  // The session's start stands in when no end can be read.
  const auto lastSeen = end ? end : ParseDateTime(PlayerDataManager::GetSessionStartDateTimeString());
  if (!lastSeen) return kAwayUnknown;

  const auto away = std::chrono::duration_cast<std::chrono::minutes>(Clock::Now() - *lastSeen);
  if (end && away.count() < 0) return kAwayClockWentBack;
  // With a limit of 30 minutes, 29 minutes away gives nothing and 150 gives 2, as part hours are
  // dropped. A negative time measured from the session's start also ends here when the limit is
  // not negative.
  if (away.count() < ServerDataTable::Instance()->SessionTimeMinute) return std::nullopt;
  return static_cast<int>(std::chrono::duration_cast<std::chrono::hours>(away).count());
}

void ReportLaunch() {
  if (const auto hours = HoursAway()) {
    const bool isFirst = PlayerDataManager::Instance()->IsFirstAppInstall;
    AppEventManager::Instance()->SendAppEventPlayerSessionStart(
        *hours, isFirst ? SessionStartedAs::First_Launch : SessionStartedAs::Relaunched);
  }
  AppEventManager::Instance()->SendAppEventPlayerADSource();
}

}  // namespace

void GameDataLoadManager::StartLoadData() {
  NetRequestLoadGameTable::RequestCheckTableVersion(
      {this, [this](const ResPacketCheckTableVersion* res) { WaitNetworkCheckTableVersion(res); }});
}

void GameDataLoadManager::WaitNetworkCheckTableVersion(const ResPacketCheckTableVersion* res) {
  // Read before anything is requested, so the comparison below uses what the cache held at this
  // point.
  const Versions cachedVersions = LocalDataManager::GetTableVersion();
  ServerDataTable::Instance()->InitTable();
  Prefs().SetInt("LastVer", GlobalSetting::ConfigData->AppVersionNumber);
  // Without a version list nothing is fetched, and the version file stays as it is.
  if (!res || !res->m_DATA_VERSION) return;

  std::vector<std::string> wanted;
  for (const PacketDataTableVersion& row : *res->m_DATA_VERSION) {
    if (allTableReload || !IsCurrent(row, cachedVersions)) wanted.push_back(row.table_name);
  }
  if (wanted.empty()) return;

  // The quotes are part of the value.
  const std::string list = fmt::format("\"{}\"", fmt::join(wanted, ","));
  // The versions and names are captured by copy because the callback runs after this function's
  // locals are gone.
  const auto onTables = [this, versions = *res->m_DATA_VERSION, wanted](const ResPacketLoadGameTable* tables) {
    WaitNetworkLoadSpecCommonTable(tables, versions, wanted);
  };
  NetRequestLoadGameTable::Request({this, onTables}, list);
}

void GameDataLoadManager::WaitNetworkLoadSpecCommonTable(const ResPacketLoadGameTable* res,
                                                         const Versions& serverVersions,
                                                         const std::vector<std::string>& asked) {
  ServerDataTable* tables = ServerDataTable::Instance();
  // Must be read before SetTable, or growth of the limit could not be seen.
  const int oldLimit = ServerDataTable::GetLimitLevel();
  tables->SetTable(res);
  tables->LoadTableFromLocalFile();
  // Comes after the tables are stored, since it asks which of them were cached from the reply. If
  // the game stops in between, the old versions remain and the tables are fetched again.
  RecordVersions(serverVersions, asked);

  PlayerDataManager* player = PlayerDataManager::Instance();
  player->SetNonPayingUserLevel(tables->AD_REWARD_GAME_LEVEL);
  const bool limitGrew = ServerDataTable::GetLimitLevel() > oldLimit;
  // AdvanceToNewLevel stands first so that it runs whether or not the limit grew. If the limit
  // rises from 500, a player at level 480 is told and one at 479 is not, unless the call itself
  // returns true.
  waitOpenPopupNewLevel =
      player->AdvanceToNewLevel() || (limitGrew && player->CurrentLevelNo >= oldLimit - kNewLevelsInterestWithin);
  StartRoutine(TellLobby());
}

Routine GameDataLoadManager::TellLobby() {
  while (!IsLobbyShown()) co_await NextFrame();
  co_await NextFrame();
  // A lobby that is already giving way to another scene gets neither the event nor the popup.
  if (SceneControlManager::Instance()->IsLoadingScene) co_return;

  eventRecvLevelData.Invoke();
  // Reading and clearing the flag in one step keeps a later run from announcing the same levels
  // again.
  if (!std::exchange(waitOpenPopupNewLevel, false)) co_return;
  // The rebuild has to come before the popup opens, because it closes all popups.
  if (std::exchange(UIManager::Instance()->refreshLobby, false)) RebuildLobby();

  const Owned<> onClose{this, [this] { OnEventCloseNewLevelPopup(); }};
  PopupManager::Instance()->OpenCommonPopup(PopupType::PopupCommonInfo,
                                            LocalizingStringManager::GetLangValue("POPUP_UPDATED_LEVEL_TITLE"),
                                            LocalizingStringManager::GetLangValue("POPUP_UPDATED_LEVEL_DESC"),
                                            {.actionCloseEvent = onClose, .actionEvent = onClose});
}

void GameDataLoadManager::OnEventCloseNewLevelPopup() {
  // Rebuilds only when the map ends below the limit: with a map up to 500 and a limit of 520 it
  // does, but not if the lobby has already written 520.
  if (IsLobbyShown() && LobbyLoadedLevelBallCount < ServerDataTable::GetLimitLevel()) RebuildLobby();
}

void GameDataLoadManager::RecordLogin() {
  const std::int64_t lastLogin = Prefs().GetInt64(kLastLoginTime);
  // A stored time of 0 means no earlier login, so nothing is reported. The time is kept in UTC and
  // turned to local for the comparison of days; it must be read before the new one overwrites it
  // below.
  if (lastLogin > 0 && AppEventCommonParameters::IsDifferentDay(
                           Clock::ToLocal(Utils::UnixTimeStampToDateTime(static_cast<double>(lastLogin))))) {
    AppEventManager::Instance()->SendAppEventDailyPlayerStatus();
  }
  Prefs().SetInt64(kLastLoginTime, Utils::ConvertToTimestamp(Clock::UtcNow()));
}

void GameDataLoadManager::MoveToLobbyScene() {
  RecordLogin();
  UIManager::Instance()->HideLoading();
  // Has to precede the two calls below: HoursAway may fall back on the stored session start, which
  // would by then be the present, and the test needs the scene that is being left.
  if (SceneControlManager::Instance()->CurrentSceneType == SceneType::Title) ReportLaunch();
  PlayerDataManager::SetSessionStartDateTimeString();
  SceneControlManager::Instance()->LoadScene(SceneType::Lobby);
}

}  // namespace trellway
