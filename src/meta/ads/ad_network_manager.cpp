/*
 * Stands between the game and the ad network, and gates each request to show an ad on the
 * network's existence and on NoAds. AdNetworkInit must run first, since it adds the network
 * component. A rewarded video spans several frames: ShowRewardAVIAd stores the handler and opens
 * the loading view, then Update polls the network until HandleShowResult closes that view and pays
 * out. Interstitials are paced by a clear count and a clock, which ResetAdTime restarts together.
 */
#include "meta/ads/ad_network_manager.h"

#include "data/localizing_string_manager.h"
#include "data/player_data_manager.h"
#include "data/server_data_table.h"
#include "engine/time.h"
#include "meta/ads/ad_network_mediation.h"
#include "platform/preferences.h"
#include "services/analytics/app_event_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/ui_manager.h"

namespace trellway {
namespace {

constexpr const char* kNoAdsKey = "NoAds";
// In the selected countries, a player who has never paid sees an interstitial after every level from this one on.
constexpr int kFirstLevelWithConstantAds = 100;

}  // namespace

void AdNetworkManager::AdNetworkInit() {
  adCheckTime = Time::UnscaledNow();
  NoAds = Prefs().GetBool(kNoAdsKey);
  adNetwork = Owner()->Add<AdNetworkMediation>();
  // The component is added even when ads are removed, but then its SDK is never started from here.
  if (!NoAds) adNetwork->Init();
}

void AdNetworkManager::SetNoAds() {
  NoAds = true;
  Prefs().SetBool(kNoAdsKey, true);
  Prefs().Save();
}

void AdNetworkManager::Update() {
  if (ShowsAds()) {
    HandleShowResult(adNetwork->UpdateCheckState());
  } else if (isVideoPlaying) {
    HandleShowResult(AdNetworkState::Closed);  // Ads were removed meanwhile, so its end will never be heard of.
  }
}

// ---- The banner

void AdNetworkManager::CreateBanner() {
  if (ShowsAds()) adNetwork->CreateBanner();
}

void AdNetworkManager::ShowBanner() {
  if (ShowsAds()) adNetwork->ShowBanner();
}

void AdNetworkManager::HideBanner() {
  // Tests only for a network and not for NoAds, so that a banner already on screen can still be
  // taken down after ads are removed.
  if (adNetwork) adNetwork->HideBanner();
}

void AdNetworkManager::DestoryBanner() {
  if (adNetwork) adNetwork->DestroyBanner();
}

// ---- Rewarded videos

void AdNetworkManager::ShowRewardAVIAd(Owned<bool> closeHandler) {
  // Replaces the handler of an earlier request, even when no video turns out to be ready.
  eventAdClose = std::move(closeHandler);
  // With ads removed nothing polls for the reward, so a video that was loaded before must not play.
  if (ShowsAds() && adNetwork->IsRewardedVideoReady()) {
    isVideoPlaying = true;
    UIManager::Instance()->ShowLoading();
    adNetwork->ShowRewardedVideo();
    return;
  }
  PopupManager::Instance()->OpenCommonPopup(PopupType::PopupCommonInfo,
                                            LocalizingStringManager::GetLangValue("POPUP_UI_NOTICE_TITLE"),
                                            LocalizingStringManager::GetLangValue("POPUP_AVI_AD_DISABLED"));
  if (ShowsAds()) adNetwork->RequestRewardedVideo();
}

void AdNetworkManager::HandleShowResult(AdNetworkState state) {
  // Polls mostly yield None while a video runs, and the loading view must stay up until it ends.
  if (state != AdNetworkState::Closed && state != AdNetworkState::Rewarded) return;
  isVideoPlaying = false;
  UIManager::Instance()->HideLoading();
  if (state == AdNetworkState::Rewarded) eventAdClose(true);
}

// ---- Interstitials

bool AdNetworkManager::IsInterstitialDue() const {
  // Either limit is enough: with limits of 3 clears and a time of 180, 2 clears after a time of
  // 200 are due.
  const auto* tables = ServerDataTable::Instance();
  return GameClearedCountForAD >= tables->InterstitalGameClearCount ||
         Time::UnscaledNow() - adCheckTime >= tables->InterstitialGamePlayTime;
}

bool AdNetworkManager::ShowInterstitialAdOrRewardAd(AdAccessedBy adAccessedBy, bool force) {
  if (!ShowsAds()) return false;
  const auto* player = PlayerDataManager::Instance();
  if (SelectedInterstitialCountryAD && !player->IsPayUser() && player->CurrentLevelNo >= kFirstLevelWithConstantAds) {
    // This overwrites the shared table's value, so later checks also find an interstitial due
    // after a single clear.
    ServerDataTable::Instance()->InterstitalGameClearCount = 1;
  }
  if (!force && !IsInterstitialDue()) return false;

  // Forced calls restart the pacing too.
  ResetAdTime();
  AppEventManager::Instance()->SendAppEventShowIntetstitialAD(adAccessedBy);
  adNetwork->ShowInterstitial();
  return true;
}

void AdNetworkManager::ShowInterstitalAd() {
  if (!ShowsAds()) return;
  if (adNetwork->IsInterstitialReady()) {
    adNetwork->ShowInterstitial();
  } else {
    adNetwork->RequestInterstitial();
  }
}

void AdNetworkManager::ResetAdTime() {
  adCheckTime = Time::UnscaledNow();
  GameClearedCountForAD = 0;
}

}  // namespace trellway
