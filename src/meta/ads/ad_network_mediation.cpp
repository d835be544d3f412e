/*
 * Drives the ad SDK: once it has started, one ad of each format is requested, and OnAdEvent then
 * routes the SDK's events by format. The end of a full-screen ad raises a flag, and
 * UpdateCheckState consumes it, requests the next ad and reports how a rewarded video ended. The
 * poll must therefore keep running, or no replacement is requested after an ad closes.
 */
#include "meta/ads/ad_network_mediation.h"

#include "engine/diagnostics/log.h"
#include "platform/settings.h"
#include "shell/scenes/scene_control_manager.h"

namespace trellway {

void AdNetworkMediation::Init() {
  const Settings& settings = GetSettings();
  Ads().Initialize(
      {.units = {{AdFormat::Banner, settings.bannerAdUnit},
                 {AdFormat::Interstitial, settings.interstitialAdUnit},
                 {AdFormat::Rewarded, settings.rewardedAdUnit}},
       .mediatedNetworks = {{{"appId", settings.firstAdNetworkAppId}, {"allZoneIds", settings.firstAdNetworkZoneIds}},
                            {{"app_id", settings.secondAdNetworkAppId}}},
       .logLevel = CachedLogLevel},
      {.onInitialized = {this, std::bind_front(&AdNetworkMediation::OnSdkInitialized, this)},
       .onEvent = {this, std::bind_front(&AdNetworkMediation::OnAdEvent, this)}});
}

// Refreshes the cached level with the SDK's own before returning it.
AdLogLevel AdNetworkMediation::SdkLogLevel() { return *CachedLogLevel = Ads().logLevel; }

void AdNetworkMediation::SetSdkLogLevel(AdLogLevel level) {
  Ads().logLevel = level;
  CachedLogLevel = level;
}

void AdNetworkMediation::OnSdkInitialized() {
  CreateBanner();
  RequestInterstitial();
  RequestRewardedVideo();
}

void AdNetworkMediation::CreateBanner() {
  // Removes the previous banner first, so that repeated calls do not pile up banners.
  DestroyBanner();
  Ads().Request(AdFormat::Banner);
}

void AdNetworkMediation::ShowInterstitial() {
  if (!IsInterstitialReady()) return;
  readyInterstitalClosed = false;
  Ads().Show(AdFormat::Interstitial);
}

void AdNetworkMediation::ShowRewardedVideo() {
  // Clears what an earlier video left behind, so that its reward cannot count for this one.
  readyRewardedVideoClosed = false;
  readyRewardedVideoReward = false;
  Ads().Show(AdFormat::Rewarded);
}

AdNetworkState AdNetworkMediation::UpdateCheckState() {
  // Reading a flag also clears it, so each ending is reported once. RewardEarned followed by
  // Closed gives Rewarded on the next poll and None on the one after. A reward alone reports
  // nothing until the video closes.
  if (std::exchange(readyRewardedVideoClosed, false)) {
    RequestRewardedVideo();
    return std::exchange(readyRewardedVideoReward, false) ? AdNetworkState::Rewarded : AdNetworkState::Closed;
  }
  if (std::exchange(readyInterstitalClosed, false)) RequestInterstitial();
  return AdNetworkState::None;
}

void AdNetworkMediation::OnAdEvent(AdFormat format, AdEvent event, const std::string& error) {
  if (format == AdFormat::Interstitial) {
    OnInterstitialEvent(event, error);
  } else if (format == AdFormat::Rewarded) {
    OnRewardedVideoEvent(event);
  } else if (event == AdEvent::Loaded) {
    OnBannerLoaded();
  }
}

void AdNetworkMediation::OnBannerLoaded() {
  LogDebug("BannerView HandleAdLoaded event received");
  // A banner can finish loading after the scene has changed, so the scene at this moment decides
  // whether it shows.
  if (SceneControlManager::Instance()->CurrentSceneType == SceneType::Game) {
    HideBanner();
  } else {
    ShowBanner();
  }
}

void AdNetworkMediation::OnInterstitialEvent(AdEvent event, const std::string& error) {
  if (event == AdEvent::Loaded) return LogDebug("Interstitial HandleAdLoaded event received");
  if (event == AdEvent::Closed) {
    LogDebug("Interstitial HandleAdClosed event received");
  } else {
    LogDebug("Interstitial HandleFailedToReceiveAd event received with message: {}", error);
  }
  // Closing and failing both leave no interstitial to show, so either makes the poll request
  // another.
  readyInterstitalClosed = true;
}

void AdNetworkMediation::OnRewardedVideoEvent(AdEvent event) {
  switch (event) {
    case AdEvent::Loaded:
      break;
    case AdEvent::FailedToLoad:
      RequestRewardedVideo();
      break;
    case AdEvent::RewardEarned:
      readyRewardedVideoReward = true;
      break;
    // A video that could not play counts as closed, which lets the waiting caller take down its
    // loading view.
    case AdEvent::FailedToPlay:
    case AdEvent::Closed:
      readyRewardedVideoClosed = true;
      break;
  }
}

}  // namespace trellway
