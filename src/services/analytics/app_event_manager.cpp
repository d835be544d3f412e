/*
 * Holds the common end of the event path and the helpers that word its parameters. A parameter map
 * gets the content version on its way out, and Send then drops the event or hands it to the social
 * network.
 */
#include "services/analytics/app_event_manager.h"

#include "data/player_data_manager.h"
#include "editor/map_tool_manager.h"
#include "services/analytics/app_event_parameters.h"
#include "services/global_setting.h"
#include "shell/util/enum_name.h"
#include "shell/util/text.h"
#include "shell/util/utils.h"

namespace trellway {
namespace {

void Send(AppEvent event) {
  if (MapToolManager::IsMapTool || !Social().IsInitialized()) return;
  Social().LogAppEvent(std::move(event));
}

}  // namespace

void AppEventManager::Awake() {
  MonoSingleton::Awake();
  // The session starts before any stored value is read, so startTimeAfterLogin is set by the time
  // Awake returns.
  RestartSessionTime();
  m_TempBox->LoadStoredValues();
}

void AppEventManager::RestartSessionTime() { startTimeAfterLogin = Utils::ConvertToTimestamp(Clock::UtcNow()); }

void AppEventManager::SendAppEvent(std::string name, std::optional<double> valueToSum, AppEventParameters parameters) {
  // Added last, so it replaces a value the caller may have set under the same key.
  parameters.Set("VERSION_MOBILE_CLIENT", GlobalSetting::ConfigData->AppContentVersion);
  Send({.name = std::move(name), .value = valueToSum, .params = std::move(parameters.values)});
}

void AppEventManager::SendAppEvent(std::string name, std::optional<double> valueToSum) {
  Send({.name = std::move(name), .value = valueToSum});
}

std::string AppEventManager::GetLogTypeString(std::string_view enumString) {
  if (enumString == "NULL") return "N/A";
  // Underscores must go first, since the patterns below look for spaces. "Push__x__1_Pack" becomes
  // "Push  x  1 Pack", and replacing " x " takes one space from each side, which leaves "Push : 1
  // Pack".
  std::string text = ReplaceAll(enumString, "_", " ");
  text = ReplaceAll(text, " x ", ":");
  text = ReplaceAll(text, " y ", "-");
  text = ReplaceAll(text, " z ", "+");
  // Compares the untouched name, not the reworded text. Its trailing underscore has become the
  // space before the number: with CurrentLevelNo at 13 the text ends in "Cleared Level 12".
  if (enumString == EnumName(FacebookLoginFromWhere::Auto_Popup__x__Cleared_Level_)) {
    text += std::to_string(PlayerDataManager::Instance()->CurrentLevelNo - 1);
  }
  return text;
}

std::string AppEventManager::GetLevelPlayType(int gid) { return gid <= 0 ? "N/A" : EnumName(LevelPlayType::Normal); }

std::string AppEventManager::ToHalloweenAccess(eHalloweenSlotAccessed access) {
  if (access == eHalloweenSlotAccessed::AUTOMATIC) return "Automatic Popup";
  return access == eHalloweenSlotAccessed::ICON ? "Icon in Lobby" : "ETC";
}

}  // namespace trellway
