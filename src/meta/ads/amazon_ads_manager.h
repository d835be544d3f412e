// The bridge to the ads plug-in of builds for the Amazon store. No build uses it yet.
#pragma once

#include <string>
#include <string_view>

#include "engine/event.h"
#include "engine/singleton.h"

namespace trellway {

class AmazonAdsManager : public MonoSingleton<AmazonAdsManager> {
 public:
  static constexpr double kDefaultRefreshSeconds = 60;

  static void LoadPlugins(const std::string& appKey, bool testMode);

  static void CreateBanner(int position, double refreshSeconds = kDefaultRefreshSeconds);
  static void ShowBanner();
  static void HideBanner();
  static void DestoryBanner();

  static void RequestInterstitial();
  static void ShowInterstitial();
  static bool IsInterstitialReady() { return Instance()->isInterstitialLoaded; }

  // The plug-in reports through this, to the object that is named after the class.
  void OnAdEvent(std::string_view message);

  Event<> OnBannerLoadedEvent;
  Event<> OnBannerFailedEvent;
  Event<> OnInterstitialLoadedEvent;
  Event<> OnInterstitialFailedEvent;
  Event<> OnInterstitialDismissedEvent;

 private:
  Routine RefreshBanner() const;

  double refreshTime = kDefaultRefreshSeconds;
  bool isInterstitialLoaded = false;
};

}  // namespace trellway
