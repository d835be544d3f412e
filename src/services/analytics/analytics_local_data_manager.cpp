/*
 * Loads the win count from the preferences at start and writes it back at the end of a frame in
 * which Save was called.
 */
#include "services/analytics/analytics_local_data_manager.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "platform/preferences.h"
#include "shell/util/utils.h"

namespace trellway {
namespace {

constexpr char kSuccessiveWinCount[] = "successiveWinCount";

}  // namespace

void AnalyticsLocalDataManager::Awake() {
  MonoSingleton::Awake();
  const nlohmann::json count = Utils::JsonToDict(Prefs().GetString(PrefsKey))[kSuccessiveWinCount];
  // An absent or non-integer value leaves the count at 0.
  if (count.is_number_integer()) Data.successiveWinCount = count.get<int>();
}

void AnalyticsLocalDataManager::LateUpdate() {
  // Clears the flag while testing it, so several saves in a frame cause one write.
  if (!std::exchange(dirty, false)) return;
  Prefs().SetString(PrefsKey, nlohmann::json{{kSuccessiveWinCount, Data.successiveWinCount}}.dump());
}

}  // namespace trellway
