/*
 * Passes ad commands to the platform plug-in by method name and turns its text reports into
 * events. LoadPlugins comes first, as it initialises the plug-in. Banner reports start or stop the
 * refresh loop, while interstitial reports set the flag that ShowInterstitial checks.
 */
#include "meta/ads/amazon_ads_manager.h"

#include "platform/services/device.h"

namespace trellway {
namespace {

constexpr const char* kPluginClass = "com.halvex.storeads.StoreAds";

void CallPlugin(std::string method, std::vector<PluginValue> arguments = {}) {
  Device().CallPlugin({kPluginClass, std::move(method), std::move(arguments)});
}

}  // namespace

void AmazonAdsManager::LoadPlugins(const std::string& appKey, bool testMode) {
  // Reports are addressed to the object by this name, so it is set before the plug-in is started.
  Instance()->Owner()->SetName("AmazonAdsManager");
  CallPlugin("getInstance");
  CallPlugin("init", {appKey, testMode});
}

void AmazonAdsManager::CreateBanner(int position, double refreshSeconds) {
  Instance()->refreshTime = refreshSeconds;
  CallPlugin("createBanner", {position});
}

void AmazonAdsManager::ShowBanner() { CallPlugin("hideBanner", {false}); }

void AmazonAdsManager::HideBanner() { CallPlugin("hideBanner", {true}); }

void AmazonAdsManager::DestoryBanner() {
  Instance()->StopAllRoutines();
  CallPlugin("destroyBanner");
}

void AmazonAdsManager::RequestInterstitial() {
  // Cleared before the request, so ShowInterstitial does nothing until interstitial_success
  // arrives.
  Instance()->isInterstitialLoaded = false;
  CallPlugin("requestInterstital");
}

void AmazonAdsManager::ShowInterstitial() {
  if (IsInterstitialReady()) CallPlugin("showInterstitial");
}

void AmazonAdsManager::OnAdEvent(std::string_view message) {
  if (message == "banner_success") {
    // Ends the loop of an earlier success; otherwise each report would add one more loop and the
    // refreshes would multiply.
    StopAllRoutines();
    StartRoutine(RefreshBanner());
    OnBannerLoadedEvent.Invoke();
  } else if (message == "banner_failed") {
    StopAllRoutines();
    OnBannerFailedEvent.Invoke();
  } else if (message == "interstitial_success") {
    isInterstitialLoaded = true;
    OnInterstitialLoadedEvent.Invoke();
  } else if (message == "interstitial_failed") {
    isInterstitialLoaded = false;
    OnInterstitialFailedEvent.Invoke();
  } else if (message == "interstitial_dismissed") {
    isInterstitialLoaded = false;
    OnInterstitialDismissedEvent.Invoke();
  }
}

Routine AmazonAdsManager::RefreshBanner() const {
  while (true) {
    co_await Seconds(refreshTime);
    CallPlugin("refresh");
  }
}

}  // namespace trellway
