/*
 * Runs the app-wide side of the UI: start-up, a per-frame check, and the pause, resume and quit
 * events. StartServices sets IsInit, and OnApplicationPause ignores events until it has. OnPause
 * stores the time from which OnResume later measures the absence, and IsAppPause marks that a
 * pause is open. Update passes on the back key, frees the add-coin button and reports failing
 * saves.
 */
#include "shell/ui_manager.h"

#include <chrono>

#include "data/game_data_load_manager.h"
#include "data/localizing_string_manager.h"
#include "data/market_version_checker.h"
#include "data/net/net_requests.h"
#include "data/player_data_manager.h"
#include "data/server_data_table.h"
#include "engine/input.h"
#include "platform/preferences.h"
#include "platform/services/attribution.h"
#include "platform/services/device.h"
#include "platform/settings.h"
#include "services/age_gate/popup_lu_google_families_policy.h"
#include "services/analytics/app_event_manager.h"
#include "services/device/local_push.h"
#include "services/voskel_game_settings.h"
#include "session/game_main.h"
#include "shell/popups/popup_manager.h"
#include "shell/scenes/scene_control_manager.h"
#include "shell/ui_modal_loading.h"

namespace trellway {
namespace {

constexpr double kLateServicesDelay = 1;
// A full 24 hours of absence, not a change of calendar date.
constexpr std::chrono::days kTablesStaleAfter{1};

}  // namespace

void UIManager::Awake() {
  MonoSingleton::Awake();
  // The id comes through a callback, so AdvertisingID keeps its earlier value until that runs.
  Device().RequestAdvertisingId({this, [](const std::string& id) { AdvertisingID = id; }});
}

void UIManager::Start() { StartRoutine(StartServices()); }

Routine UIManager::StartServices() {
  // Set before the wait below, so that pause events are no longer dropped while it lasts.
  IsInit = true;
  Attribution().Initialize(PlayerDataManager::GetDeviceID());
  ShowShopBadges();

  co_await Seconds(kLateServicesDelay);
  LocalPush::Init_Notification();
  RegisterLocalNotification();
  VersionChecker = Owner()->AddChild("MarketVersionChecker")->Add<MarketVersionChecker>();
  VersionChecker->Initialize();
}

void UIManager::Update() {
  // The back key does nothing while the loading veil or the families policy question is up, so it
  // cannot close what lies beneath.
  const bool isCovered = IsModalLoading || PopupLuGoogleFamiliesPolicy::IsAsking();
  if (GetSettings().IsAndroid() && Input::Released(Key::Escape) && !isCovered) OnBackKey();
  // A shop or an offer can also end without its close action, after a purchase.
  if (!storeWait.IsRunning() && !PopupManager::Instance()->IsOpenPopupNow()) OffPopupShopCoin();
  // Acts only on a change, so a lasting failure opens one alarm. Once saving works again the flag
  // falls, and the next failure is told anew.
  if (const bool failing = Prefs().IsFailing(); failing != toldCannotSave) {
    toldCannotSave = failing;
    if (failing) ShowCannotSave();
  }
}

void UIManager::ShowCannotSave() {
  // A call from outside Update also counts as telling, so a failure that Update then notices does
  // not open a second alarm.
  toldCannotSave = true;
  PopupManager::Instance()->OpenCommonPopup(PopupType::PopupCommonAlarm,
                                            LocalizingStringManager::GetLangValue("POPUP_UI_NOTICE_TITLE"),
                                            LocalizingStringManager::GetLangValue("POPUP_SAVE_FAILED_DESC"));
}

// A current popup takes the key even when it refuses to close, so nothing beneath it reacts.
// Without one, the lobby opens the quit popup and a level acts as if its exit button were pressed;
// other scenes ignore the key.
void UIManager::OnBackKey() {
  auto* popups = PopupManager::Instance();
  if (Popup* popup = popups->CurrentPopup) {
    if (!popup->DisableBackKey) popup->OnEventClose();
    return;
  }
  const auto* scenes = SceneControlManager::Instance();
  if (scenes->IsLoadingScene) return;
  if (scenes->CurrentSceneType == SceneType::Lobby) {
    popups->Open(PopupType::PopupAppQuitCrossPromotion);
  } else if (scenes->CurrentSceneType == SceneType::Game) {
    if (GameMain* game = GameMain::main) game->OnPressButtonExit();
  }
}

void UIManager::ShowLoading() {
  // Calls are not counted: after two calls to ShowLoading, a single HideLoading lifts the veil.
  if (IsModalLoading) return;
  IsModalLoading = true;
  modalLoading->FadeIn();
}

void UIManager::HideLoading() {
  if (!IsModalLoading) return;
  IsModalLoading = false;
  modalLoading->FadeOut();
}

void UIManager::OnApplicationPause(bool paused) {
  if (!IsInit) return;
  if (paused) {
    OnPause();
  } else if (IsAppPause) {
    // Reached only after a recorded pause, because appPauseLastTime would otherwise give no
    // meaningful absence.
    OnResume();
  }
}

void UIManager::OnPause() {
  AppEventManager::m_TempBox->remotePushAs = SessionStartedAs::Resumed;
  appPauseLastTime = Clock::UtcNow();
  IsAppPause = true;
  RegisterLocalNotification();
}

void UIManager::OnResume() {
  const TimeSpan away = Clock::UtcNow() - appPauseLastTime;
  PlayerDataManager::SetSessionStartDateTimeString();
  // An absence at least as long as the server's session time counts as a new session. The hours
  // sent lose their fraction: 90 minutes away is reported as 1.
  if (TotalMinutes(away) >= ServerDataTable::Instance()->SessionTimeMinute) {
    PlayerDataManager::Instance()->IsFirstSession = false;
    AppEventManager::Instance()->SendAppEventPlayerSessionStart(static_cast<int>(TotalHours(away)),
                                                                SessionStartedAs::Resumed);
    AppEventManager::Instance()->SendAppEventPlayerADSource();
    PlayerDataManager::SetSessionEndDateTimeString();
  }
  IsAppPause = false;
  NetRequestResume::Request();
  RegisterLocalNotification();
  if (away >= kTablesStaleAfter) ReloadTablesAfterLongPause();
}

void UIManager::ReloadTablesAfterLongPause() {
  const SceneType scene = SceneControlManager::Instance()->CurrentSceneType;
  // A game scene without a GameMain also counts as undecided, so tables are not swapped under a
  // level in progress.
  const bool isLevelUndecided = scene == SceneType::Game && !(GameMain::main && GameMain::main->isGameResult);
  if (scene == SceneType::Title || isLevelUndecided) return;
  // Set before the load starts, so it already stands whenever the load ends.
  refreshLobby = true;
  GameDataLoadManager::Instance()->StartLoadData();
}

void UIManager::OnApplicationQuit() {
  // If the app quits while paused, OnPause has already made this call.
  if (!IsAppPause) RegisterLocalNotification();
  PlayerDataManager::SetSessionEndDateTimeString();
  Prefs().Save();
}

Sprite UIManager::GetServerRewardItemTypeSprite(int itemIndex) const {
  // Item numbers start at 1: item 1 is element 0, and with five sprites both 0 and 6 give an empty
  // sprite.
  if (itemIndex < 1 || itemIndex > std::ssize(SpriteRewardItemType)) return {};
  return SpriteRewardItemType[static_cast<std::size_t>(itemIndex - 1)];
}

std::string UIManager::StoreURL() {
  return ServiceUrl(GetSettings().storePageHost, "/store/apps/details?id=" + VoskelGameSettings::BundleName());
}

}  // namespace trellway
