// The ad network on the platform's mediation service. Its events only set flags, which the poll turns into results.
#pragma once

#include <string>

#include "engine/per_run.h"
#include "meta/ads/ad_network.h"
#include "platform/services/ads.h"

namespace trellway {

// Passes most calls straight to the platform's ad service and keeps only the state that has to
// last from an event to the next poll.
class AdNetworkMediation : public IAdNetwork {
 public:
  void Init() override;

  void CreateBanner() override;
  void ShowBanner() override { Ads().Show(AdFormat::Banner); }
  void HideBanner() override { Ads().HideBanner(); }
  void DestroyBanner() override { Ads().DestroyBanner(); }

  void RequestInterstitial() override { Ads().Request(AdFormat::Interstitial); }
  void ShowInterstitial() override;
  bool IsInterstitialReady() const override { return Ads().IsReady(AdFormat::Interstitial); }

  void RequestRewardedVideo() override { Ads().Request(AdFormat::Rewarded); }
  void ShowRewardedVideo() override;
  bool IsRewardedVideoReady() const override { return Ads().IsReady(AdFormat::Rewarded); }

  AdNetworkState UpdateCheckState() override;

  static AdLogLevel SdkLogLevel();
  static void SetSdkLogLevel(AdLogLevel level);

 private:
  void OnSdkInitialized();
  void OnAdEvent(AdFormat format, AdEvent event, const std::string& error);
  void OnBannerLoaded();
  void OnInterstitialEvent(AdEvent event, const std::string& error);
  void OnRewardedVideoEvent(AdEvent event);

  // Static, so that a level set before Init is kept and handed to the SDK when it starts.
  static inline PerRun<AdLogLevel> CachedLogLevel{AdLogLevel::None};

  // Raised when a video closes or fails to play; cleared by the poll and before each new video.
  bool readyRewardedVideoClosed = false;
  // Read only together with the closed flag, to tell Rewarded from Closed.
  bool readyRewardedVideoReward = false;
  // Also raised when an interstitial fails, since that calls for a new request as well.
  bool readyInterstitalClosed = false;
};

}  // namespace trellway
